#pragma once

#include <optional>

#include "game/core/Scope.h"
#include "platform/Cars.h"
#include "platform/Layouts.h"

namespace menu {
struct Context;
}

namespace run {

/// Folds an ever growing angle into one that rises from 0 to 45 degrees and falls back again.
double FoldAngle(double degrees);

/// The stunt's central move: holding the eject control slows the game and sweeps the angle meter, and
/// letting go throws the driver at the angle shown.
class LaunchAim {
 public:
  /// The sweep ends with `owner`, without a launch.
  LaunchAim(const menu::Context& game, core::Scope& owner, const platform::Item& hud);

  /// Samples the control, once a frame.
  void Update(const platform::Driver& driver);

  [[nodiscard]] bool Aiming() const { return LaunchAngle.has_value(); }
  /// 0 while not aiming.
  [[nodiscard]] double Angle() const { return FoldAngle(LaunchAngle.value_or(0)); }

  bool LaunchEnabled = false;

 private:
  core::Task Sweep();
  void Release(const platform::Driver& driver);
  void ShowAngle();

  const menu::Context& Game;
  core::Scope& Owner;
  platform::Item Needle;
  platform::Item Bar;
  platform::Item Reading;
  core::Thread Ejecting;
  /// Not folded.
  std::optional<double> LaunchAngle;
};

}  // namespace run
