/*
 * Turns colour text into materials and resolves colour names in layers. Parse takes one text
 * apart, Read applies it to an XML attribute, and Find looks a name up first in the fixed table,
 * then in the palette's own, then among the standard colours, whose text goes back through Parse.
 * Tables are shared between copies of a palette, so Define fills a fresh copy and Sealed builds a
 * merged one.
 */
#include "host/scene/Palette.h"

#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <utility>

#include "host/system/Parsing.h"
#include "host/system/Xml.h"

namespace host {
namespace {

constexpr std::size_t MostColors = 256;
constexpr float MostBrightness = 4;

// The values go through Parse, so they may carry "glow" or a brightness, as the lamp's does.
constexpr std::pair<std::string_view, std::string_view> StandardColors[] = {
    {"white", "#f7f5ef"},  {"cream", "#f6e7c1"}, {"silver", "#c9ced6"},  {"grey", "#8b919c"},
    {"steel", "#5d6675"},  {"dark", "#363b47"},  {"black", "#1e2027"},   {"rubber", "#2b2c33"},
    {"chrome", "#e2eaf2"}, {"red", "#e5382f"},   {"orange", "#ff8a1c"},  {"yellow", "#ffd12b"},
    {"gold", "#f5b41f"},   {"lime", "#9bdb36"},  {"green", "#35a84a"},   {"olive", "#6b7a3a"},
    {"teal", "#19b5a8"},   {"sky", "#5cc2f5"},   {"blue", "#2672e0"},    {"navy", "#22356e"},
    {"purple", "#8447d1"}, {"pink", "#ff77b0"},  {"brown", "#7d4e2d"},   {"wood", "#c48d52"},
    {"sand", "#e3c388"},   {"rust", "#b1552b"},  {"glass", "#a5dcff55"}, {"lamp", "#fff4c2 glow"},
};

std::optional<Material> FromHex(std::string_view text) {
  const auto color = ParseHexColor(text);
  return color ? std::optional(Material{.Color = glm::make_vec4(color->data())}) : std::nullopt;
}

}  // namespace

std::optional<Material> Palette::Parse(std::string_view text) const {
  const auto words = Words(text);
  if (words.empty()) {
    return std::nullopt;
  }
  auto material = words.front().starts_with('#') ? FromHex(words.front()) : Find(words.front());
  for (auto word = words.begin() + 1; material && word != words.end(); ++word) {
    if (*word == "glow") {
      material->Glows = true;
      continue;
    }
    const auto brightness = ParseNumber<float>(*word);
    if (!brightness || *brightness < 0 || *brightness > MostBrightness) {
      return std::nullopt;
    }
    // Opacity is left alone, and each channel stops at 1: "#ff8a1c 2" takes green from 0.54 to 1
    // and blue from 0.11 to 0.22. Several factors in one text multiply.
    for (int channel = 0; channel < 3; ++channel) {
      material->Color[channel] = std::min(material->Color[channel] * *brightness, 1.0F);
    }
  }
  return material;
}

Material Palette::Read(const XmlFile& file, pugi::xml_node node, const char* attribute,
                       const Material& absent) const {
  const auto value = node.attribute(attribute);
  if (!value) {
    return absent;
  }
  const auto material = Parse(value.value());
  if (!material) {
    file.Fail(node, fmt::format("\"{}\" is no colour", value.value()));
  }
  return *material;
}

void Palette::Define(const XmlFile& file, pugi::xml_node node) {
  // Copies of this palette may hold the old table, so the names go into a new one. It becomes Own
  // before the loop so that an attribute can use a name defined earlier in the same element.
  const auto table = Own ? std::make_shared<Table>(*Own) : std::make_shared<Table>();
  Own = table;
  for (const auto attribute : node.attributes()) {
    const std::string name = attribute.name();
    // These two choose the variants that the element belongs to and are no colour names.
    if (name != "only" && name != "except") {
      table->insert_or_assign(name, Read(file, node, name.c_str()));
    }
    // A name that is in both tables counts twice.
    if (table->size() + (Fixed ? Fixed->size() : 0) > MostColors) {
      file.Fail(node, "too many colours");
    }
  }
}

Palette Palette::Sealed() const {
  if (!Own) {
    return *this;
  }
  const auto table = Fixed ? std::make_shared<Table>(*Fixed) : std::make_shared<Table>();
  // Inserting keeps entries that already exist, so a fixed colour wins over an own one of the same
  // name, just as in Find.
  table->insert(Own->begin(), Own->end());
  Palette sealed;
  sealed.Fixed = table;
  return sealed;
}

// The fixed table comes first, so redefining a sealed name has no effect, while a standard name
// can be redefined.
std::optional<Material> Palette::Find(std::string_view name) const {
  for (const Table* table : {Fixed.get(), Own.get()}) {
    if (table != nullptr && table->contains(name)) {
      return table->find(name)->second;
    }
  }
  for (const auto& [standardName, value] : StandardColors) {
    if (standardName == name) {
      return Parse(value);
    }
  }
  return std::nullopt;
}

}  // namespace host
