/*
 * Turns a command line into one job: an icon, the menus' pictures, or a preview saved as a PNG.
 * `Run` tries the forms in turn, and what fits none of them ends with the usage text and a failing
 * exit code. A prefab is previewed through a level that is generated into a temporary folder.
 * Exceptions from the jobs end in `main` as a message on stderr.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <optional>
#include <span>
#include <stdexcept>

#include "host/system/NativeFile.h"
#include "host/system/SystemParts.h"
#include "pictures/Icons.h"
#include "pictures/MenuPictures.h"
#include "pictures/Previews.h"

namespace {

constexpr std::string_view Usage = R"(usage:
  pictures car|driver|level OUT.png NAME
  pictures model|composition OUT.png FILE          FILE is a path below data/
  pictures prefab OUT.png NAME THEME [PARAMETER=VALUE...]
  pictures cars|drivers|stunts OUT.png [NAME...]   a contact sheet
  pictures build cars|drivers|stunts|compositions DATA_FOLDER LEDGER_FILE
  pictures icon FILE.svg THEME_FOLDER NAME          THEME_FOLDER/<N>x<N>/apps/NAME.png
)";

using Arguments = std::vector<std::string>;

/// A level that holds only a prefab, on the floor and under the sky of a theme.
std::string LevelAround(const std::string& prefab, const std::string& theme,
                        std::span<const std::string> parameters) {
  std::string attributes;
  for (const auto& parameter : parameters) {
    // Only the first equals sign splits, so `text=a=b` becomes `text="a=b"`. The blank in front
    // keeps the attributes apart.
    const auto equals = parameter.find('=');
    attributes += fmt::format(R"( {}="{}")", parameter.substr(0, equals), parameter.substr(equals + 1));
  }
  return fmt::format(R"(<level><theme name="{}" scenery="false"/><prefab name="{}"{}/></level>)", theme,
                     prefab, attributes);
}

// No value means that the words fit no preview, which `Run` answers with the usage text. A preview
// that fails throws instead.
std::optional<pictures::Image> Preview(host::FileSystem& files, std::string_view what,
                                       const Arguments& names) {
  using pictures::Previews;
  constexpr std::pair<std::string_view, pictures::Image (Previews::*)(const std::string&)> singles[] = {
      {"car", &Previews::Car},
      {"driver", &Previews::Driver},
      {"level", &Previews::Level},
      {"model", &Previews::Model},
      {"composition", &Previews::Composition}};
  constexpr std::pair<std::string_view, pictures::Image (Previews::*)(Arguments)> sheets[] = {
      {"cars", &Previews::Cars}, {"drivers", &Previews::Drivers}, {"stunts", &Previews::Stunts}};

  Previews previews(files);
  for (const auto& [name, draw] : singles) {
    // A single preview needs exactly one name, while the sheets below take any number, and none
    // stands for everything.
    if (name == what && names.size() == 1) {
      return (previews.*draw)(names.front());
    }
  }
  for (const auto& [name, draw] : sheets) {
    if (name == what) {
      return (previews.*draw)(names);
    }
  }
  if (what != "prefab" || names.size() < 2) {
    return std::nullopt;
  }
  // The folder has to last until the level has been drawn from it. It is mounted into the same
  // file system that `previews` already refers to, and only once the level has been written. The
  // file's name must match the one given to `Exhibit`.
  const host::TempFolder folder;
  const auto level = LevelAround(names[0], names[1], std::span(names).subspan(2));
  if (!host::WriteNativeFile(folder.Path() + "/Levels/Exhibit.xml", level) ||
      !files.MountFolder(folder.Path())) {
    throw std::runtime_error("cannot write a temporary level");
  }
  return previews.Exhibit("Exhibit");
}

bool Run(const Arguments& arguments) {
  if (arguments.size() == 4 && arguments[0] == "icon") {
    pictures::BuildIcons(arguments[1], arguments[2], arguments[3]);
    return true;
  }
  // Declared before the system, so that it is destroyed only after the system that has it as its
  // home.
  const host::TempFolder home;
  host::SystemParts system({.Home = home.Path()});
  if (arguments.size() == 4 && arguments[0] == "build") {
    // If some pictures can't be made, this returns false, and the program fails without printing
    // the usage text.
    return pictures::BuildMenuPictures(system.Files, arguments[1], arguments[2], arguments[3]);
  }
  if (arguments.size() >= 2 && arguments[1].ends_with(".png")) {
    if (const auto image = Preview(system.Files, arguments[0], {arguments.begin() + 2, arguments.end()})) {
      image->Save(arguments[1]);
      return true;
    }
  }
  fmt::print(stderr, "{}", Usage);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
