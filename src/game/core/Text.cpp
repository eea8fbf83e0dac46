/*
 * Turns numbers, times and translated texts into display text, and takes text apart again.
 * FormatText walks the format and hands each slot with its next argument to FillSlot, where an
 * empty result makes the whole format come back unfilled. NumberText and ParseNumber are also what
 * the table text uses for its numbers. The character functions at the end move through UTF-8 by
 * bytes.
 */
#include "game/core/Text.h"

#include <fmt/printf.h>

#include <charconv>
#include <cmath>

#include "game/core/Arithmetic.h"

namespace core {
namespace {

// The top two bits of a continuation byte are 10: 0xA9 masked gives 0x80, while the letter 0x41
// gives 0x40.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

/// One slot, such as "%05.1f", filled with its argument; nothing when the two do not go together.
std::optional<std::string> FillSlot(std::string_view slot, const FormatArgument& argument) {
  constexpr std::size_t longestSlot = 7;
  constexpr double largestWhole = 1e18;
  // Besides the percent sign and the letter, five characters remain for width and precision, which
  // bounds the padding a text can ask for.
  if (slot.size() > longestSlot) {
    return std::nullopt;
  }
  const char conversion = slot.back();
  const auto number = argument.Number;
  try {
    if (conversion == 's') {
      return fmt::sprintf(slot, number ? NumberText(*number) : std::string(argument.Text));
    }
    if (number && std::string_view("feg").find(conversion) != std::string_view::npos) {
      return fmt::sprintf(slot, *number);
    }
    // The limit keeps the cast within long long, and NaN fails the comparison too. The cast cuts
    // toward zero, so -2.7 shows as -2.
    if (number && (conversion == 'd' || conversion == 'i') && std::abs(*number) < largestWhole) {
      return fmt::sprintf(slot, static_cast<long long>(*number));
    }
  } catch (const fmt::format_error&) {
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::string NumberText(double number) { return fmt::format("{:.14g}", number); }

std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Checking the end refuses "12abc", and the last test is needed because from_chars accepts "inf"
  // and "nan".
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

std::string FormatText(std::string_view format, const std::vector<FormatArgument>& arguments) {
  std::string text;
  auto argument = arguments.begin();
  for (std::size_t at = 0; at < format.size(); ++at) {
    if (format[at] != '%') {
      text += format[at];
      continue;
    }
    // Finds the conversion letter: in "%05.1f" it is the f at offset 5. There is none when the
    // text breaks off inside a slot, and the format is then given back.
    const std::size_t end = format.find_first_not_of("0123456789.+-", at + 1);
    if (end == at + 1 && format[end] == '%') {
      text += '%';
    } else {
      const bool fillable = end != std::string_view::npos && argument != arguments.end();
      // Each slot uses up one argument, in order. Arguments left over at the end are ignored.
      const auto filled = fillable ? FillSlot(format.substr(at, end + 1 - at), *argument++) : std::nullopt;
      if (!filled) {
        return std::string(format);
      }
      text += *filled;
    }
    at = end;
  }
  return text;
}

std::string FormatTime(double seconds) {
  // Round first, so that a hair below a minute carries over instead of showing as 0:60.000.
  const double rounded = std::nearbyint(seconds * 1000) / 1000;
  return fmt::format("{:.0f}:{:06.3f}", std::floor(rounded / 60), Mod(rounded, 60.0));
}

std::string FormatTimeLong(double seconds) {
  // 3725 seconds give 1 hour, 62 minutes modulo 60, which is 2, and 5 seconds.
  return fmt::format("{:.0f}:{:02.0f}:{:02.0f}", std::floor(seconds / 3600),
                     Mod(std::floor(seconds / 60), 60.0), std::floor(Mod(seconds, 60.0)));
}

std::string FormatTimeShort(double seconds) {
  // Without the floor, the format would round 59.7 seconds up to 60.
  return fmt::format("{:.0f}:{:02.0f}", std::floor(seconds / 60), std::floor(Mod(seconds, 60.0)));
}

std::optional<std::vector<std::string>> explode(std::string_view separator, std::string_view text) {
  // An empty separator is found at position 0 every time and removes nothing, so the loop below
  // would never end.
  if (separator.empty()) {
    return std::nullopt;
  }
  std::vector<std::string> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t position) {
  position = std::min(position, text.size());
  // Steps back at least one byte, then on to a lead byte: in a text of "a" and a two-byte
  // character, 3 leads to 1. Position 0 stays 0.
  while (position > 0 && IsContinuationByte(text[--position])) {
  }
  return position;
}

std::size_t NextCharacter(std::string_view text, std::size_t position) {
  while (++position < text.size() && IsContinuationByte(text[position])) {
  }
  return std::min(position, text.size());
}

}  // namespace core
