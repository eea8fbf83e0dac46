/*
 * Bundles the colour steps of widgets and screens; Flash and Animate set the starting colour
 * first, so the change does not run from whatever the item showed before.
 */
#include "game/menu/Looks.h"

namespace menu {

void Prime(const platform::Item& item, double fadeRate, platform::Color color) {
  item->SetFadeRate(fadeRate);
  item->SetColor(color);
}

void Flash(const platform::Item& item, platform::Color to, platform::Color from) {
  item->SetColor(from);
  item->FadeTo(to);
}

void Animate(const platform::Item& item, platform::Color from, platform::Color to, platform::Tween tween) {
  item->SetColor(from);
  item->AnimateColor(to, tween);
}

// The strength is the starting alpha, so 0.5 begins each pulse half transparent.
void PulseGlow(const platform::Item& item, float strength) {
  constexpr platform::Color BurntOut{1, 0.5F, 0, 0};
  Animate(item, {1, 1, 1, strength}, BurntOut, core::Looping(1, core::Sine));
}

}  // namespace menu
