#include "host/net/Address.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace host {

std::optional<Address> ParseAddress(std::string_view text, int defaultPort) {
  int port = defaultPort;
  if (const auto colon = text.rfind(':'); colon != std::string_view::npos && !text.ends_with(']')) {
    std::uint16_t given = 0;
    const auto [end, error] = std::from_chars(text.begin() + colon + 1, text.end(), given);
    if (error != std::errc() || end != text.end()) {
      return std::nullopt;
    }
    port = given;
    text = text.substr(0, colon);
  }

  const bool bracketed = text.starts_with('[') && text.ends_with(']');
  const std::string_view name = bracketed ? text.substr(1, text.size() - 2) : text;
  const auto belongs = [bracketed](unsigned char c) {
    return std::isalnum(c) != 0 || c == '.' || c == '-' || c == '_' || (bracketed && c == ':');
  };
  if (name.empty() || !std::ranges::all_of(name, belongs)) {
    return std::nullopt;
  }
  return Address{std::string(name), port};
}

}  // namespace host
