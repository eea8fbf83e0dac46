#pragma once

#include <optional>

#include "platform/Layouts.h"

namespace host::ui {

/// How far along its way, from 0 to 1, a tween is at that share of a run.
[[nodiscard]] double Ease(platform::Easing easing, double progress);

[[nodiscard]] platform::Color Blend(platform::Color from, platform::Color to, double share);
[[nodiscard]] platform::Placement Blend(const platform::Placement& from, const platform::Placement& to,
                                        double share);

/// A value that is set at once or travels by a tween.
template <class Value>
class Tweened {
 public:
  explicit Tweened(const Value& value) : Current(value) {}

  [[nodiscard]] const Value& Now() const { return Current; }
  [[nodiscard]] bool IsMoving() const { return Run.has_value(); }
  /// Where it comes to rest; for a tween that repeats, where it is half way through each run.
  [[nodiscard]] Value Goal() const { return Run ? Run->At(Run->Pace.Repeat ? 0.5 : 1) : Current; }

  void Set(const Value& value) {
    Current = value;
    Run.reset();
  }

  void Start(const Value& target, platform::Tween pace) {
    if (pace.Rate > 0 && pace.Easing != platform::Easing::None) {
      Run = Travel{Current, target, pace};
    } else {
      Set(target);
    }
  }

  void Advance(double elapsedTime) {
    if (!Run) {
      return;
    }
    Run->Progress += elapsedTime * Run->Pace.Rate;
    if (Run->Progress < 1 || Run->Pace.Repeat) {
      Run->Progress -= static_cast<double>(static_cast<long long>(Run->Progress));
      Current = Run->At(Run->Progress);
    } else {
      Set(Goal());
    }
  }

 private:
  struct Travel {
    Value From;
    Value To;
    platform::Tween Pace;
    double Progress = 0;

    [[nodiscard]] Value At(double progress) const { return Blend(From, To, Ease(Pace.Easing, progress)); }
  };

  Value Current;
  std::optional<Travel> Run;
};

/// An item's colour, with at most one fade or animation in progress.
class AnimatedColor {
 public:
  AnimatedColor(platform::Color color, double fadeRate) : FadeRate(fadeRate), Value(color) {}

  [[nodiscard]] platform::Color Now() const { return Value.Now(); }
  [[nodiscard]] platform::Color Goal() const { return FadeTarget ? *FadeTarget : Value.Goal(); }
  [[nodiscard]] bool IsChanging() const { return FadeTarget || Value.IsMoving(); }

  void Animate(platform::Color color, platform::Tween tween);
  void FadeTo(platform::Color color);
  void Advance(double elapsedTime);

  double FadeRate;

 private:
  Tweened<platform::Color> Value;
  std::optional<platform::Color> FadeTarget;
};

}  // namespace host::ui
