#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/menu/Context.h"
#include "platform/Files.h"
#include "platform/Garage.h"

namespace frontend {

/// The garage's targets: where the car and the driver stand, and the view of neither.
constexpr std::string_view CarTarget = "Player1";
constexpr std::string_view DriverTarget = "PlayerCharacter1";
constexpr std::string_view RoomTarget = "NoPlayer";

/// The shared `CarRender` and `CharacterRender`, each made if it is absent.
platform::GaragePreview& CarRender(menu::Context& game);
platform::GaragePreview& CharacterRender(menu::Context& game);

/// Cancels the car's pending load, switches the showcase camera off and drops the preview. The car stays.
void ReleaseCarRender(menu::Context& game);

/// Starts loading a bundle in place of the load in `pending`. Unless that is reset or replaced first, `show`
/// runs with the bundle mounted and `pending` is then emptied.
void LoadPreview(menu::Context& game, std::unique_ptr<platform::BundleLoad>& pending, std::string_view path,
                 std::function<void()> show);

}  // namespace frontend
