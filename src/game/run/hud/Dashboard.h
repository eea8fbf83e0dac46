#pragma once

#include "platform/Cars.h"
#include "platform/Layouts.h"

namespace menu {
struct Context;
}

namespace run {

/// The HUD's instruments: the clock, the speed while driving, and the steering and stop timer in flight.
class Dashboard {
 public:
  Dashboard(const menu::Context& game, const platform::Item& hud);

  void Update(const platform::Car& car, double lapTime);
  /// Swaps the driving instruments for those of the flight.
  void Eject();

  const platform::Item MainPanel;

 private:
  void ShowSpeed(double worldUnitsPerSecond);
  void ShowSteering(const platform::Driver& driver);
  void ShowStopTimer(double progress);

  const menu::Context& Game;
  platform::Item LapTimer;
  platform::Item PlayerSpeed;
  platform::Item SpeedUnits;
  platform::Item SteerAmount;
  /// The dot that shows which way the driver is steered.
  platform::Item Cirkeltje;
  platform::Item KnockOutTimer;
  platform::Item StuntStopTimer;
};

}  // namespace run
