/*
 * Keeps one typeface and line height for each font role, filled from font set files. `Load`
 * overwrites the roles that a set names, and `Get` falls back on the main set when a role has no
 * face.
 */
#include "host/ui/text/Fonts.h"

#include <fmt/core.h>

#include <utility>

#include "host/system/Assets.h"
#include "host/ui/layout/AttributeValue.h"
#include "platform/Log.h"

namespace host::ui {
namespace {

constexpr std::string_view MainSet = "Fonts/Fonts.xml";

}  // namespace

void Fonts::Load(std::string_view fontSet) {
  auto text = Data.Read(fontSet);
  if (!text) {
    Data.ReportMissing("font set", fontSet);
    return;
  }
  try {
    const XmlFile file(std::string(fontSet), std::move(*text));
    for (const auto font : file.Root().children()) {
      file.AllowOnly(font, {"role", "file", "line-height"});
      const std::string path = file.Required(font, "file");
      const auto role =
          AttributeValue(file, font, font.attribute("role")).OneOf<std::size_t>({"body", "bold", "heading"});
      // Stored element by element, so a set that fails halfway keeps the roles it has already
      // taken over.
      Roles.at(role) = {Open(path), file.Number(font, "line-height", 1)};
    }
  } catch (const DataError& error) {
    Log.Print(fmt::format("^1{}", error.what()));
    Data.ReportMissing("font set", fontSet);
  }
}

const Font& Fonts::Get(FontRole role) {
  const Font& font = Roles.at(static_cast<std::size_t>(role));
  // The flag is set before loading, so the main set is tried only once. `font` refers to the slot
  // that `Load` fills.
  if (font.Face == nullptr && !std::exchange(TriedMainSet, true)) {
    Load(MainSet);
  }
  return font;
}

Typeface* Fonts::Open(const std::string& path) {
  auto& face = Faces[path];
  if (!face) {
    face = Typeface::Open(path);
  }
  if (!face) {
    Data.ReportMissing("font", path);
  }
  return face.get();
}

}  // namespace host::ui
