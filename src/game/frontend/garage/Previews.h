#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/menu/Context.h"
#include "game/menu/GarageTargets.h"
#include "game/menu/SharedState.h"
#include "platform/Files.h"
#include "platform/Garage.h"

namespace frontend {

using menu::CarTarget;
using menu::DriverTarget;
using menu::RoomTarget;

/// The shared `CarRender` and `CharacterRender`, each made if it is absent.
platform::GaragePreview& CarRender(menu::Context& game);
platform::GaragePreview& CharacterRender(menu::Context& game);

/// Cancels the car's pending load, switches the showcase camera off and drops the preview. The car stays.
void ReleaseCarRender(menu::Context& game);

/// Starts loading a bundle in place of the load in `pending`. Unless that is reset or replaced first, `show`
/// runs with the bundle mounted and `pending` is then emptied.
void LoadPreview(menu::Context& game, std::unique_ptr<platform::BundleLoad>& pending, std::string_view path,
                 std::function<void()> show);
/// Like the other, but the load that this replaces is only cancelled: it still arrives and runs its own
/// `arrived`, as every load does, while only the pending one goes on to `show`.
void LoadPreview(menu::Context& game, menu::PreviewLoads& loads, std::string_view path,
                 std::function<void()> arrived, std::function<void()> show);
/// Leaves the pending load to arrive without being shown.
void CancelPreviewLoad(menu::PreviewLoads& loads);

}  // namespace frontend
