/*
 * Cuts a text into pieces wherever a regular expression matches.
 */
#include <regex>

#include "game/core/Text.h"

namespace core {

std::vector<std::string> split(std::string_view text, std::string_view separatorPattern) {
  using Pieces = std::regex_token_iterator<std::string_view::const_iterator>;
  const std::regex separator(separatorPattern.begin(), separatorPattern.end());
  // Submatch -1 selects the stretches between matches. A text without a match comes back whole,
  // and an empty text ends up as no pieces.
  std::vector<std::string> pieces(Pieces(text.begin(), text.end(), separator, -1), Pieces());
  if (!pieces.empty() && pieces.front().empty()) {
    pieces.erase(pieces.begin());
  }
  return pieces;
}

}  // namespace core
