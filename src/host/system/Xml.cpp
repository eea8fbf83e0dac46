/*
 * Parses an XML text and gives its readers checked access to attributes. Every failure, in the
 * constructor or in a later check, ends in `FailAt`, which throws a `DataError` with the path and
 * line. Code after a failed check is therefore not reached, and an object exists only for a
 * document that parsed and is not too deep. The source text is kept beside the tree because line
 * numbers are counted in it.
 */
#include "host/system/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "host/system/Parsing.h"

namespace host {
namespace {

// Readers walk the tree recursively, so its depth must not be up to the file.
constexpr int MaxDepth = 40;

struct DepthCheck : pugi::xml_tree_walker {
  pugi::xml_node TooDeep;

  bool for_each(pugi::xml_node& node) override {
    // The top-level nodes have depth 0, so 40 levels pass and a node on the 41st is refused.
    if (depth() >= MaxDepth) {
      TooDeep = node;
    }
    // False ends the walk, so `TooDeep` stays the first such node and `traverse` returns false.
    return TooDeep.empty();
  }
};

}  // namespace

XmlFile::XmlFile(std::string path, std::string text) : FilePath(std::move(path)), Text(std::move(text)) {
  // `load_buffer` parses a copy, so `Text` stays intact. Naming the encoding keeps pugixml from
  // guessing another one.
  const auto result =
      Document.load_buffer(Text.data(), Text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    FailAt(result.offset, result.description());
  }
  DepthCheck check;
  if (!Document.traverse(check)) {
    Fail(check.TooDeep, "nested too deeply");
  }
}

void XmlFile::Fail(pugi::xml_node node, std::string_view reason) const {
  FailAt(node.offset_debug(), reason);
}

void XmlFile::FailAt(std::ptrdiff_t offset, std::string_view reason) const {
  const auto end = Text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(Text));
  throw DataError(fmt::format("{}:{}: {}", FilePath, std::count(Text.begin(), end, '\n') + 1, reason));
}

void XmlFile::AllowOnly(pugi::xml_node node, std::initializer_list<std::string_view> attributes) const {
  for (const auto attribute : node.attributes()) {
    if (std::ranges::find(attributes, attribute.name()) == attributes.end()) {
      Fail(node, fmt::format("<{}> has no attribute \"{}\"", node.name(), attribute.name()));
    }
  }
}

std::string XmlFile::Required(pugi::xml_node node, const char* attribute) const {
  std::string value = node.attribute(attribute).value();
  // pugixml gives an empty value for a missing attribute, so missing and empty fail alike.
  if (value.empty()) {
    Fail(node, fmt::format("<{}> needs \"{}\"", node.name(), attribute));
  }
  return value;
}

float XmlFile::Number(pugi::xml_node node, const char* attribute, float absent) const {
  // The default is for a missing attribute only. One that is there but empty holds no numbers and
  // fails below.
  if (!node.attribute(attribute)) {
    return absent;
  }
  const auto numbers = Numbers(node, attribute);
  if (numbers.size() != 1) {
    Fail(node, fmt::format("\"{}\" needs one number", attribute));
  }
  return numbers.front();
}

bool XmlFile::Flag(pugi::xml_node node, const char* attribute, bool absent) const {
  if (!node.attribute(attribute)) {
    return absent;
  }
  const std::string_view value = node.attribute(attribute).value();
  if (value != "true" && value != "false") {
    Fail(node, fmt::format("\"{}\" is either true or false", attribute));
  }
  return value == "true";
}

std::vector<float> XmlFile::Numbers(pugi::xml_node node, const char* attribute) const {
  std::vector<float> numbers;
  // Blanks and commas both separate, in any mix: "1, 2 3" gives three numbers. A missing attribute
  // gives none.
  for (const auto word : Words(node.attribute(attribute).value(), " ,\t\r\n")) {
    const auto number = ParseNumber<float>(word);
    if (!number) {
      Fail(node, fmt::format(R"("{}" in "{}" is no number)", word, attribute));
    }
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace host
