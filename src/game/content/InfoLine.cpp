/*
 * Colours a shop text item, either once in plain white or with a sine-eased animation that keeps
 * repeating.
 */
#include "game/content/InfoLine.h"

#include "game/core/Palette.h"
#include "platform/Layouts.h"

namespace content {

void StaticShopColor(const platform::Item& item) { item->SetColor(core::White); }

void AnimatingShopColor(const platform::Item& item) {
  item->AnimateColor(core::Halfvisible, {});
  item->AnimateColor(core::Invisible, {.Rate = 1, .Easing = platform::Easing::Sine, .Repeat = true});
}

}  // namespace content
