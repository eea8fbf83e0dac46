#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// The most that a reply or a message may hold.
constexpr std::size_t MaxMessageSize = std::size_t{1} << 20U;

struct Address {
  std::string Name;
  int Port = 0;
};

/// Reads `name`, `name:port`, `[v6]` or `[v6]:port`; nothing for anything else.
std::optional<Address> ParseAddress(std::string_view text, int defaultPort);

}  // namespace host
