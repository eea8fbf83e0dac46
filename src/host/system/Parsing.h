#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace host {

/// The finite number that makes up the whole text. A whole number may be given a base.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, auto... base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

/// Red, green, blue and opacity, each from 0 to 1, of "#rgb", "#rrggbb" or "#rrggbbaa".
inline std::optional<std::array<float, 4>> ParseHexColor(std::string_view text) {
  const int digits = static_cast<int>(text.size()) - 1;
  if (!text.starts_with('#') || (digits != 3 && digits != 6 && digits != 8)) {
    return std::nullopt;
  }
  auto value = ParseNumber<std::uint32_t>(text.substr(1), 16);
  if (!value) {
    return std::nullopt;
  }
  const int bits = digits == 3 ? 4 : 8;
  const std::uint32_t full = (1U << bits) - 1;
  std::array<float, 4> color{1, 1, 1, 1};
  for (int channel = digits * 4 / bits - 1; channel >= 0; --channel, *value >>= bits) {
    color[channel] = static_cast<float>(*value & full) / static_cast<float>(full);
  }
  return color;
}

/// What stands between the separators, none of it empty.
inline std::vector<std::string_view> Words(std::string_view text, std::string_view separators = " ") {
  std::vector<std::string_view> words;
  for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    words.push_back(text.substr(start, text.find_first_of(separators, start) - start));
    start = text.find_first_not_of(separators, start + words.back().size());
  }
  return words;
}

}  // namespace host
