/*
 * Puts up a title screen that waits for one press and then leaves for the login menu. The prompt
 * blinks through a looping color animation, and the key handler is registered on the screen's
 * `Lifetime`.
 */
#include "game/frontend/IntroMenu.h"

#include "game/core/KeyListeners.h"
#include "game/core/LayoutConstants.h"
#include "game/core/Palette.h"
#include "game/menu/SharedState.h"

namespace frontend {

using menu::ScreenId;

IntroMenu::IntroMenu(menu::Context& game, std::optional<ScreenId> previousMenu)
    : MenuScreen(game, ScreenId::IntroMenu, "IntroMenu", previousMenu) {
  ShowLogo = true;
  Game.Shared.Resolutie = Game.VirtualSize().Width;

  const platform::Item prompt = Menu->Child("IntroTextFlash");
  prompt->SetColor(core::White);
  prompt->AnimateColor(core::Invisible, core::Looping(1, core::Sine));

  // Keyboard, pad and mouse share one handler, which fires on the press rather than the release.
  Game.Keys.AddKeyListeners(Lifetime, {"RVK_ENTER", "RVK_RETURN", "RVK_XBOX0_A", "RVK_MOUSE0"},
                            core::KeyTrigger::Down, [this] { Goto(ScreenId::LoginMenu); });
}

void IntroMenu::Goto(ScreenId target) {
  Leave(target);
  // No fade: the next screen takes over the same look.
  Main->SetColor(core::Invisible);
}

}  // namespace frontend
