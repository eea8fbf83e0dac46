/*
 * Turns a prefab's use into a parsed XML file, filling in its parameters as plain text before the
 * parse. Open checks the name and lets Load fetch the raw text and the defaults, which are kept by
 * path. It then lays the use's attributes over a copy of those defaults and keeps the result by
 * path and overrides. Both stores are maps, whose entries stay put as others are added, so the
 * references handed out remain valid.
 */
#include "host/world/level/Prefabs.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "host/system/Assets.h"

namespace host {
namespace {

// These place the use itself and are never passed on, so a file's parameter with one of these
// names keeps its default.
constexpr std::array<std::string_view, 7> PlacingAttributes = {"name",  "at",    "rot",   "scale",
                                                               "color", "solid", "shadow"};

bool IsWordLetter(char letter) {
  return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_';
}

// The name is the longest run of word letters after the mark: with w = 40, "$w/2" becomes "40/2",
// while "$wide" looks for "wide" and stays as it is if there is none.
std::string Fill(std::string_view text, const std::map<std::string, std::string>& parameters) {
  std::string filled;
  for (auto mark = text.find('$'); mark != std::string_view::npos; mark = text.find('$')) {
    const auto word = text.substr(mark + 1);
    const auto length = static_cast<std::size_t>(std::ranges::find_if_not(word, IsWordLetter) - word.begin());
    const auto value = parameters.find(std::string(word.substr(0, length)));
    filled += text.substr(0, mark);
    filled += value != parameters.end() ? value->second : text.substr(mark, length + 1);
    // Goes on behind the name in the source text, so a "$" inside a filled-in value is not
    // expanded again.
    text = word.substr(length);
  }
  return filled.append(text);
}

}  // namespace

bool IsPlainName(std::string_view name) {
  return !name.empty() && name.front() != '/' && name.find("//") == std::string_view::npos &&
         std::ranges::all_of(name, [](char letter) { return IsWordLetter(letter) || letter == '/'; });
}

const XmlFile& Prefabs::Open(const XmlFile& file, pugi::xml_node use) {
  const std::string name = file.Required(use, "name");
  if (!IsPlainName(name)) {
    file.Fail(use, fmt::format("\"{}\" is no prefab's name", name));
  }
  const std::string path = fmt::format("Levels/Prefabs/{}.xml", name);
  const Source& source = Load(file, use, path);

  auto parameters = source.Defaults;
  std::string key = path;
  for (const auto attribute : use.attributes()) {
    if (std::ranges::find(PlacingAttributes, attribute.name()) != PlacingAttributes.end()) {
      continue;
    }
    const auto parameter = parameters.find(attribute.name());
    if (parameter == parameters.end()) {
      // Relies on Fail not returning, since the iterator below would be the end.
      file.Fail(use, fmt::format(R"(the prefab "{}" has no parameter "{}")", name, attribute.name()));
    }
    parameter->second = attribute.value();
    key += fmt::format("\n{}={}", parameter->first, parameter->second);
  }

  auto& filled = Filled[key];
  if (!filled) {
    filled = std::make_unique<XmlFile>(path, Fill(source.Text, parameters));
  }
  return *filled;
}

const Prefabs::Source& Prefabs::Load(const XmlFile& file, pugi::xml_node use, const std::string& path) {
  if (const auto known = Sources.find(path); known != Sources.end()) {
    return known->second;
  }
  const auto text = Data.Read(path);
  if (!text) {
    file.Fail(use, fmt::format("there is no {}", path));
  }
  Source source{.Text = *text};
  // The root is parsed here with its marks still in place, so the raw text must be well-formed XML
  // too.
  const XmlFile parsed(path, *text);
  for (const auto attribute : parsed.Root().attributes()) {
    source.Defaults[attribute.name()] = attribute.value();
  }
  return Sources[path] = std::move(source);
}

}  // namespace host
