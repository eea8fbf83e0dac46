#pragma once

#include <string_view>

namespace menu {

/// The garage's targets: where the car and the driver stand, and the view of neither.
constexpr std::string_view CarTarget = "Player1";
constexpr std::string_view DriverTarget = "PlayerCharacter1";
constexpr std::string_view RoomTarget = "NoPlayer";

}  // namespace menu
