/*
 * Moves colours and placements over time in two ways. A tween maps its progress through `Ease` and
 * blends between a fixed start and target; a colour fade instead closes part of the remaining gap
 * at each step. `AnimatedColor` runs one at a time: a fade first stops the tween at its present
 * colour, and `Animate` drops the fade's target.
 */
#include "host/ui/tree/Animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host::ui {
namespace {

/// A fade ends once what is left of it would not show on a screen.
constexpr float FadeEnd = 1.0F / 512;

platform::Point Blend(platform::Point from, platform::Point to, double share) {
  return {std::lerp(from.X, to.X, share), std::lerp(from.Y, to.Y, share)};
}

float Distance(platform::Color a, platform::Color b) {
  return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B), std::abs(a.A - b.A)});
}

}  // namespace

double Ease(platform::Easing easing, double progress) {
  using enum platform::Easing;
  const double angle = progress * std::numbers::pi;
  switch (easing) {
    case Linear:
      return progress;
    case QuarterSine:
      return std::sin(angle / 2);
    case Sine:
    case HalfSine:
      return (1 - std::cos(angle)) / 2;
    // There and back: progress 0.5 gives 1, and progress 1 gives 0 again.
    case FullSine:
      return (1 - std::cos(2 * angle)) / 2;
    case None:
      break;
  }
  return 1;
}

platform::Color Blend(platform::Color from, platform::Color to, double share) {
  const auto part = static_cast<float>(share);
  return {std::lerp(from.R, to.R, part), std::lerp(from.G, to.G, part), std::lerp(from.B, to.B, part),
          std::lerp(from.A, to.A, part)};
}

platform::Placement Blend(const platform::Placement& from, const platform::Placement& to, double share) {
  return {Blend(from.Offset, to.Offset, share), Blend(from.Anchor, to.Anchor, share),
          Blend(from.ParentAnchor, to.ParentAnchor, share)};
}

void AnimatedColor::Animate(platform::Color color, platform::Tween tween) {
  FadeTarget.reset();
  Value.Start(color, tween);
}

void AnimatedColor::FadeTo(platform::Color color) {
  if (FadeRate > 0) {
    Value.Set(Now());
    FadeTarget = color;
  } else {
    Animate(color, {});
  }
}

void AnimatedColor::Advance(double elapsedTime) {
  if (!FadeTarget) {
    Value.Advance(elapsedTime);
    return;
  }
  // The gap shrinks by the factor exp(-rate * time), so two short steps land where one long one
  // does. Rate 4 and time 0.25 close about 63% of it. A rate set to 0 in mid-fade ends the fade at
  // once.
  Value.Set(Blend(Now(), *FadeTarget, FadeRate > 0 ? 1 - std::exp(-FadeRate * elapsedTime) : 1));
  if (Distance(Now(), *FadeTarget) < FadeEnd) {
    Animate(*FadeTarget, {});
  }
}

}  // namespace host::ui
