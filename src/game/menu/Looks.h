#pragma once

#include "game/core/LayoutConstants.h"
#include "game/core/Palette.h"
#include "platform/Layouts.h"

/// The colour changes that widgets and screens keep making.
namespace menu {

/// Gives an item its fade rate and its starting colour.
void Prime(const platform::Item& item, double fadeRate, platform::Color color);
/// Jumps to `from` and fades to `to`.
void Flash(const platform::Item& item, platform::Color to, platform::Color from = core::White);
/// Jumps to `from` and animates to `to`.
void Animate(const platform::Item& item, platform::Color from, platform::Color to, platform::Tween tween);
/// Burns from a white of that strength down to a transparent orange, once a second.
void PulseGlow(const platform::Item& item, float strength);

constexpr platform::Color ShownIf(bool shown) { return shown ? core::White : core::Invisible; }

}  // namespace menu
