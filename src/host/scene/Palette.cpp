#include "host/scene/Palette.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "host/system/Xml.h"

namespace host {
namespace {

constexpr std::size_t MostColors = 256;
constexpr float MostBrightness = 4;

constexpr std::pair<std::string_view, std::string_view> StandardColors[] = {
    {"white", "#f7f5ef"},  {"cream", "#f6e7c1"}, {"silver", "#c9ced6"},  {"grey", "#8b919c"},
    {"steel", "#5d6675"},  {"dark", "#363b47"},  {"black", "#1e2027"},   {"rubber", "#2b2c33"},
    {"chrome", "#e2eaf2"}, {"red", "#e5382f"},   {"orange", "#ff8a1c"},  {"yellow", "#ffd12b"},
    {"gold", "#f5b41f"},   {"lime", "#9bdb36"},  {"green", "#35a84a"},   {"olive", "#6b7a3a"},
    {"teal", "#19b5a8"},   {"sky", "#5cc2f5"},   {"blue", "#2672e0"},    {"navy", "#22356e"},
    {"purple", "#8447d1"}, {"pink", "#ff77b0"},  {"brown", "#7d4e2d"},   {"wood", "#c48d52"},
    {"sand", "#e3c388"},   {"rust", "#b1552b"},  {"glass", "#a5dcff55"}, {"lamp", "#fff4c2 glow"},
};

std::string_view TakeWord(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  const auto word = text.substr(0, text.find(' '));
  text.remove_prefix(word.size());
  return word;
}

std::optional<Material> ParseHex(std::string_view digits) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
  const int length = static_cast<int>(digits.size());
  if (error != std::errc() || end != digits.end() || (length != 3 && length != 6 && length != 8)) {
    return std::nullopt;
  }
  const int bits = length == 3 ? 4 : 8;
  const std::uint32_t full = (1U << bits) - 1;
  Material material;
  for (int channel = length * 4 / bits - 1; channel >= 0; --channel, value >>= bits) {
    material.Color[channel] = static_cast<float>(value & full) / static_cast<float>(full);
  }
  return material;
}

}  // namespace

std::optional<Material> Palette::Parse(std::string_view text) const {
  const auto name = TakeWord(text);
  auto material = name.starts_with('#') ? ParseHex(name.substr(1)) : Find(name);
  for (auto word = TakeWord(text); material && !word.empty(); word = TakeWord(text)) {
    if (word == "glow") {
      material->Glows = true;
      continue;
    }
    float brightness = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), brightness);
    if (error != std::errc() || end != word.end() || !(brightness >= 0 && brightness <= MostBrightness)) {
      return std::nullopt;
    }
    for (int channel = 0; channel < 3; ++channel) {
      material->Color[channel] = std::min(material->Color[channel] * brightness, 1.0F);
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
  const auto table = Own ? std::make_shared<Table>(*Own) : std::make_shared<Table>();
  Own = table;
  for (const auto attribute : node.attributes()) {
    const std::string name = attribute.name();
    if (name != "only" && name != "except") {
      table->insert_or_assign(name, Read(file, node, name.c_str()));
    }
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
  table->insert(Own->begin(), Own->end());
  Palette sealed;
  sealed.Fixed = table;
  return sealed;
}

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
