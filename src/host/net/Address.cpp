/*
 * Splits an address into name and port and checks the characters of the name, without looking it
 * up.
 */
#include "host/net/Address.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "host/system/Parsing.h"

namespace host {

std::optional<Address> ParseAddress(std::string_view text, int defaultPort) {
  int port = defaultPort;
  // The last colon starts a port unless a bracket ends the text. "[::1]" keeps its colons, while a
  // bare "::1" is split into ":" and port 1 and then refused for the colon left over.
  if (const auto colon = text.rfind(':'); colon != std::string_view::npos && !text.ends_with(']')) {
    const auto given = ParseNumber<std::uint16_t>(text.substr(colon + 1));
    if (!given) {
      return std::nullopt;
    }
    port = *given;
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
