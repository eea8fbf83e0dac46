/*
 * Builds the pause menu and acts on its entries. A chosen entry arrives by id at `Goto`, which
 * resumes, restarts, opens the options or leaves. In a multiplayer run the updates are passed on
 * to the HUD, so that it keeps going underneath; otherwise they end here.
 */
#include "game/run/screens/InGameMenu.h"

#include "game/content/Content.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Looks.h"
#include "game/menu/Navigator.h"
#include "game/menu/SharedState.h"
#include "game/menu/Templates.h"
#include "game/menu/widgets/MenuLabelID.h"
#include "game/run/MotionController.h"
#include "game/run/WaysOut.h"

namespace run {
namespace {

struct Entry {
  std::string_view Id;
  std::string_view Key;
};

// The ids are what `Goto` compares against, so a new entry needs a branch there.
constexpr Entry Entries[] = {{"resume", "button_Resume"},
                             {"restart", "button_Restart"},
                             {"options", "button_Options"},
                             {"abort", "button_Abort"}};
constexpr double EntrySpacing = 60;

}  // namespace

InGameMenu::InGameMenu(menu::Context& game) : ListScreen(game, menu::ScreenId::InGameMenu, "InGameMenu") {
  // The overlay shown before the run reads this width to choose the height of its goal text.
  Game.Shared.Resolutie = Game.VirtualSize().Width;
  FadeIn();
  menu::Flash(Dirt, core::White, core::Invisible);

  const platform::Item panel = Main->Child("Items");
  for (const Entry& entry : Entries) {
    Items.Add<menu::MenuLabelID>(entry.Id, panel, menu::templates::Row, entry.Key);
  }
  Items.Active = menu::ItemList::NoSelection;
  Items.Format(0, 0, 0, EntrySpacing);
}

void InGameMenu::ToggleMenu() {
  Main->FadeTo(core::Invisible);
  Dirt->FadeTo(core::Invisible);
  Game.Menus.ResumeRun();
}

// Null outside multiplayer, which the callers take as nothing to update.
menu::Handler* InGameMenu::RunningHud() const {
  return Game.Content.RaceConfig.MP ? Game.Menus.HUD() : nullptr;
}

void InGameMenu::Update(double elapsedTime) {
  if (menu::Handler* hud = RunningHud()) {
    hud->Update(elapsedTime);
  }
}

void InGameMenu::UpdatePhysics(double elapsedTime) {
  if (menu::Handler* hud = RunningHud()) {
    hud->UpdatePhysics(elapsedTime);
  }
}

void InGameMenu::KeyInput(platform::KeyCode key) { CalibrateOnButton(Game, key); }

void InGameMenu::MouseClick(const platform::Item& item, platform::Point position) {
  Game.Log(item->Id());
  ListScreen::MouseClick(item, position);
}

void InGameMenu::Goto(std::string_view id) {
  if (id == "resume") {
    ToggleMenu();
  } else if (id == "restart") {
    // Queued for the game thread instead of run here, and through `Lifetime` because the call uses
    // this menu.
    Lifetime.Defer(Game.GameThread, [this] { Game.Navigator.RestartRun(); });
  } else if (id == "options") {
    // The run stays dimmed behind the options.
    Main->FadeTo(core::Invisible);
    Game.Menus.ScrapClose();
    Game.Navigator.Open(menu::ScreenId::AudioOptions, Id);
  } else if (id == "abort") {
    // Deferred in the same way as the restart, as it also uses this menu.
    Lifetime.Defer(Game.GameThread, [this] { LeaveForMenus(Game); });
  }
}

}  // namespace run
