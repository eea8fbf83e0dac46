/*
 * Eases along a half sine and rounds to a number of decimals by way of text.
 */
#include "game/core/Arithmetic.h"

#include <fmt/core.h>

#include <numbers>

#include "game/core/Text.h"

namespace core {

double HalfSineInterpolate(double t) { return (std::sin((1.5 + t) * std::numbers::pi) + 1) / 2; }

double Round(double number, int decimals) {
  if (decimals == 0) {
    return std::nearbyint(number);
  }
  // Keeps the unrounded number if the text does not parse.
  return ParseNumber(fmt::format("{:.{}f}", number, decimals)).value_or(number);
}

}  // namespace core
