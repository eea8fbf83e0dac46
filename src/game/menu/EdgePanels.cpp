/*
 * Puts both panels at their fixed places without a transition, then steps the logo's fade by the
 * elapsed time.
 */
#include "game/menu/EdgePanels.h"

#include "game/core/Arithmetic.h"
#include "game/core/LayoutConstants.h"
#include "game/menu/MenuScreen.h"

namespace menu {

void EdgePanels::ScrapUpdate(const MenuScreen& screen, double elapsedTime) {
  using namespace core;
  screen.ScrapTop->MoveTo({{0, ScrapSliderOffset}, {Left, Bottom}, {Left, Top}}, AtOnce);
  screen.ScrapBottom->MoveTo({{0, -ScrapSliderOffset}, {Left, Top}, {Left, Bottom}}, AtOnce);

  if (!screen.ShowLogo) {
    // Capped at 1, so a long frame cannot overshoot: 0.1 seconds would give 2.
    LogoFade = Lerp(LogoFade, 0, Min(20 * elapsedTime, 1));
    // The delay starts over only once the logo is nearly gone.
    if (LogoFade < 0.01) {
      LogoWait = 0;
    }
  } else if (LogoWait < 1) {
    LogoWait += 2 * elapsedTime;
  } else {
    LogoFade = Lerp(LogoFade, 1, Min(5 * elapsedTime, 1));
  }
  screen.Logo->SetAlpha(static_cast<float>(LogoFade));
}

}  // namespace menu
