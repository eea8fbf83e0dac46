/*
 * Turns the text of one attribute into a number pair, anchor, lengths, color or enumerator
 * position. The free helpers return nothing for a word they cannot read, and the methods turn that
 * into an error through `Needs`. As `Needs` throws and does not return, the code after each check
 * may use the values freely.
 */
#include "host/ui/layout/AttributeValue.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "host/system/Parsing.h"

namespace host::ui {
namespace {

// A leading plus is dropped before parsing, so the "+8" of "50%+8" reads as 8.
std::optional<double> ToNumber(std::string_view word) {
  return ParseNumber<double>(word.substr(word.starts_with('+') ? 1 : 0));
}

// A plain number is not held to the range from 0 to 1: "1.5" gives 1.5.
std::optional<double> ToFraction(std::string_view word, std::string_view start, std::string_view end) {
  if (word == start) {
    return 0;
  }
  if (word == end) {
    return 1;
  }
  return word == "center" ? 0.5 : ToNumber(word);
}

// The percent sign splits the word: "100%-32" gives a share of 1 and -32 units, while "240" has no
// sign and gives 240 fixed units.
std::optional<Length> ToLength(std::string_view word) {
  if (word == "fit") {
    return Length{};
  }
  const auto sign = word.find('%');
  if (sign == std::string_view::npos) {
    const auto units = ToNumber(word);
    return units ? std::optional(Length::Fixed(*units)) : std::nullopt;
  }
  const auto percent = ToNumber(word.substr(0, sign));
  // "50%" has nothing after the sign, which means no extra units rather than a malformed number.
  const auto units = sign + 1 == word.size() ? 0.0 : ToNumber(word.substr(sign + 1));
  return percent && units ? std::optional(Length{false, *percent / 100, *units}) : std::nullopt;
}

}  // namespace

void AttributeValue::Needs(std::string_view form) const {
  File.Fail(Element, fmt::format(R"("{}" needs {}, not "{}")", Attribute.name(), form, Attribute.value()));
}

std::vector<std::string_view> AttributeValue::TwoWords(std::string_view form) const {
  auto words = Words(Attribute.value());
  if (words.size() != 2) {
    Needs(form);
  }
  return words;
}

// The position becomes the enumerator's value, so the words must stand in the order of the enum:
// "cover" in "stretch", "contain", "cover", "tile" gives 2, which is `ImageFit::Cover`.
int AttributeValue::PositionIn(std::initializer_list<std::string_view> words) const {
  const auto* found = std::ranges::find(words, Attribute.value());
  if (found == words.end()) {
    std::string choices = "one of";
    for (const auto word : words) {
      choices += fmt::format(" {}", word);
    }
    Needs(choices);
  }
  return static_cast<int>(found - words.begin());
}

double AttributeValue::NumberWithin(double least, double most) const {
  const double number = Number();
  if (number < least || number > most) {
    Needs(fmt::format("a number from {} to {}", least, most));
  }
  return number;
}

platform::Point AttributeValue::Pair() const {
  const auto numbers = File.Numbers(Element, Attribute.name());
  if (numbers.size() != 2) {
    Needs("two numbers");
  }
  return {numbers[0], numbers[1]};
}

// The horizontal word comes first: "left center" gives 0 and 0.5, but "top left" fails, as "top"
// names no horizontal side.
platform::Point AttributeValue::Anchor() const {
  constexpr std::string_view form =
      "left, center, right or a fraction, then top, center, bottom or a fraction";
  const auto words = TwoWords(form);
  const auto x = ToFraction(words[0], "left", "right");
  const auto y = ToFraction(words[1], "top", "bottom");
  if (!x || !y) {
    Needs(form);
  }
  return {*x, *y};
}

std::pair<Length, Length> AttributeValue::Lengths() const {
  constexpr std::string_view form = "two lengths such as 240, 100%-32 or fit";
  const auto words = TwoWords(form);
  const auto width = ToLength(words[0]);
  const auto height = ToLength(words[1]);
  if (!width || !height) {
    Needs(form);
  }
  return {*width, *height};
}

// A text that starts with "#" is read as hex digits only; if that fails, it drops through to the
// error at the end.
platform::Color AttributeValue::Color() const {
  const std::string_view text = Attribute.value();
  if (text.starts_with('#')) {
    if (const auto color = ParseHexColor(text)) {
      const auto [red, green, blue, alpha] = *color;
      return {red, green, blue, alpha};
    }
  } else if (const auto parts = File.Numbers(Element, Attribute.name()); parts.size() == 4) {
    return {parts[0], parts[1], parts[2], parts[3]};
  }
  Needs("four numbers or #rrggbb[aa]");
}

}  // namespace host::ui
