#include "game/frontend/garage/Previews.h"

#include "game/menu/SharedState.h"

namespace frontend {
namespace {

platform::GaragePreview& MadeAt(const menu::Context& game, std::unique_ptr<platform::GaragePreview>& preview,
                                std::string_view target) {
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
  game.Shared.CarLoad.reset();
  CarRender(game).SetShowcaseCamera(false);
  game.Shared.CarRender.reset();
}

void LoadPreview(menu::Context& game, std::unique_ptr<platform::BundleLoad>& pending, std::string_view path,
                 std::function<void()> show) {
  pending = game.Host.Files.LoadBundle(path, [&pending, show = std::move(show)] {
    const std::unique_ptr<platform::BundleLoad> bundle = std::move(pending);
    bundle->Mount();
    show();
    bundle->Unmount();
  });
}

}  // namespace frontend
