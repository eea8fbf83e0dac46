/*
 * Creates the shared garage previews on first use and loads bundles for them. A finished load
 * mounts its bundle, runs the caller's show function and unmounts again. A load that must not be
 * shown is either destroyed, with a plain pointer, or moved to a cancelled list, with
 * PreviewLoads, where it can still report its arrival.
 */
#include "game/frontend/garage/Previews.h"

#include "game/menu/SharedState.h"

namespace frontend {
namespace {

platform::GaragePreview& MadeAt(const menu::Context& game, std::unique_ptr<platform::GaragePreview>& preview,
                                std::string_view target) {
  // The preview is stored through the reference, so later calls find the same one in the shared
  // state.
  if (!preview) {
    preview = game.Host.Garage.CreatePreview(target);
  }
  return *preview;
}

}  // namespace

platform::GaragePreview& CarRender(menu::Context& game) {
  return MadeAt(game, game.Shared.CarRender, CarTarget);
}

platform::GaragePreview& CharacterRender(menu::Context& game) {
  return MadeAt(game, game.Shared.CharacterRender, DriverTarget);
}

void ReleaseCarRender(menu::Context& game) {
  CancelPreviewLoad(game.Shared.CarLoad);
  // CarRender makes a preview if there is none, so the camera is switched off in either case. The
  // reset has to follow it.
  CarRender(game).SetShowcaseCamera(false);
  game.Shared.CarRender.reset();
}

void LoadPreview(menu::Context& game, std::unique_ptr<platform::BundleLoad>& pending, std::string_view path,
                 std::function<void()> show) {
  pending = game.Host.Files.LoadBundle(path, [&pending, show = std::move(show)] {
    // Moving the load to a local empties the slot yet keeps the bundle alive until it is
    // unmounted, even if show starts another load. The slot is captured by reference and has to
    // outlive the load.
    const std::unique_ptr<platform::BundleLoad> bundle = std::move(pending);
    bundle->Mount();
    show();
    bundle->Unmount();
  });
}

void LoadPreview(menu::Context& game, menu::PreviewLoads& loads, std::string_view path,
                 std::function<void()> arrived, std::function<void()> show) {
  CancelPreviewLoad(loads);
  // The load's address is not known until LoadBundle returns, so the callback shares a holder that
  // is filled in afterwards.
  auto self = std::make_shared<const platform::BundleLoad*>();
  loads.Pending =
      game.Host.Files.LoadBundle(path, [&loads, self, arrived = std::move(arrived), show = std::move(show)] {
        arrived();
        // A load that is no longer the pending one was cancelled, so it removes itself from that
        // list and shows nothing.
        if (loads.Pending.get() != *self) {
          std::erase_if(loads.Cancelled, [&](const auto& load) { return load.get() == *self; });
          return;
        }
        const std::unique_ptr<platform::BundleLoad> bundle = std::move(loads.Pending);
        bundle->Mount();
        show();
        bundle->Unmount();
      });
  *self = loads.Pending.get();
}

void CancelPreviewLoad(menu::PreviewLoads& loads) {
  if (loads.Pending) {
    loads.Cancelled.push_back(std::move(loads.Pending));
  }
}

}  // namespace frontend
