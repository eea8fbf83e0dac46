/*
 * Defines shared colours as red, green, blue and alpha, where 1 is full strength. Invisible
 * variants keep the colour of their visible partner with alpha 0, so a fade between the two
 * changes nothing but opacity. Some names have equal values but are separate constants, so
 * changing one does not move the other.
 */
#pragma once

#include "platform/Geometry.h"

/// The named colours of every screen, widget and HUD element.
namespace core {

constexpr platform::Color White{1, 1, 1, 1};
constexpr platform::Color Black{0, 0, 0, 1};
constexpr platform::Color Halfblack{0, 0, 0, 0.75F};
constexpr platform::Color Invisibleblack{0, 0, 0, 0};
constexpr platform::Color Grey{0.5F, 0.5F, 0.5F, 1};
constexpr platform::Color Bronze{1, 0.5F, 0, 1};
// Halfway to `Bronze` is 1, 0.5, 0 at alpha 0.5; starting from `Invisible` it would be the paler
// 1, 0.75, 0.5.
constexpr platform::Color InvisibleBronze{1, 0.5F, 0, 0};
constexpr platform::Color Silver{0.8F, 0.8F, 0.8F, 1};
constexpr platform::Color InvisibleSilver{0.8F, 0.8F, 0.8F, 0};
constexpr platform::Color Invisible{1, 1, 1, 0};
constexpr platform::Color InvisibleRed{1, 0, 0, 0};
constexpr platform::Color Halfvisible{1, 1, 1, 0.5F};
constexpr platform::Color Darkish{0.75F, 0.75F, 0.75F, 1};
constexpr platform::Color Red{1, 0, 0, 1};
constexpr platform::Color Green{0, 1, 0, 1};
constexpr platform::Color Blue{0, 0, 1, 1};
constexpr platform::Color Yellow{1, 1, 0, 1};
constexpr platform::Color OrangeText{1, 0.7F, 0, 1};
constexpr platform::Color InvisibleOrangeText{1, 0.7F, 0, 0};
constexpr platform::Color SelectedOrange{1, 0.8F, 0, 1};
// Half of `SelectedOrange` in all four components, not just in alpha.
constexpr platform::Color SelectedOrangeResults{0.5F, 0.4F, 0, 0.5F};
constexpr platform::Color Unselected{0, 0, 0, 0.5F};
constexpr platform::Color SelectDarkOrange{0.8F, 0.6F, 0, 0.75F};
constexpr platform::Color HalfBlackResults{0, 0, 0, 0.5F};
constexpr platform::Color TopThree{0, 0.5F, 0, 0.5F};

// Overbright whites start a flash: set at once and faded out, they stay white for longer.
constexpr platform::Color White10{10, 10, 10, 10};
// In a linear fade to 0 this stays at 1 or more for 99% of the way, against 90% for `White10`.
constexpr platform::Color White100{100, 100, 100, 100};
constexpr platform::Color White1000{1000, 1000, 1000, 1000};
constexpr platform::Color White10000{10000, 10000, 10000, 10000};
constexpr platform::Color White100000{100000, 100000, 100000, 100000};
constexpr platform::Color White1000000{1000000, 1000000, 1000000, 1000000};

constexpr platform::Color activecolor{1, 0.8F, 0, 1};
constexpr platform::Color defaultcolor{0, 0, 0, 0.25F};
constexpr platform::Color invisiblecolor{1, 1, 1, 0};
constexpr platform::Color invisiblefailcolor{1, 0, 0, 0};
constexpr platform::Color whitecolor{1, 1, 1, 1};
// Only alpha exceeds 1, and it stays at 1 or more for five sixths of a linear fade to 0.
constexpr platform::Color whitecolor2{1, 1, 1, 6};
constexpr platform::Color failcolor2{1, 0, 0, 6};

}  // namespace core
