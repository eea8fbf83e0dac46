#pragma once

#include "platform/Layouts.h"

/// The easings and anchors that screens hand to the layouts.
namespace core {

constexpr auto None = platform::Easing::None;
constexpr auto Linear = platform::Easing::Linear;
constexpr auto Sine = platform::Easing::Sine;
constexpr auto QuarterSine = platform::Easing::QuarterSine;
constexpr auto HalfSine = platform::Easing::HalfSine;
constexpr auto FullSine = platform::Easing::FullSine;

constexpr double Top = 0;
constexpr double Left = 0;
constexpr double Center = 0.5;
constexpr double Right = 1;
constexpr double Bottom = 1;

constexpr platform::Tween AtOnce{};

/// A tween that starts over at the end of each run.
constexpr platform::Tween Looping(double rate, platform::Easing easing) { return {rate, easing, true}; }

}  // namespace core
