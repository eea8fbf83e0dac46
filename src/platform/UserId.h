#pragma once

#include <cstdint>

namespace platform {

/// Steam's ids of users and lobbies; 0 is none.
using UserId = std::uint64_t;
using LobbyId = std::uint64_t;

}  // namespace platform
