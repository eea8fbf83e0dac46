#pragma once

#include <cstddef>
#include <functional>

#include "game/core/KeyListeners.h"
#include "game/core/Scope.h"
#include "platform/Cars.h"
#include "platform/Layouts.h"

namespace menu {
struct Context;
}

namespace run {

class LaunchAim;
class TouchControls;
struct KeyPanel;

/// The guided sequence on top of the tutorial stunt: drive, aim, and then pages that explain the flight.
/// Each stage waits for its input, which counts only while no screen covers the run.
class Tutorial {
 public:
  /// Starts the sequence. A stage that is waiting ends with `owner`.
  Tutorial(const menu::Context& game, core::Scope& owner, platform::Item panel, platform::Car car,
           TouchControls& controls, LaunchAim& aim);

 private:
  core::Task DrivingLesson();
  void PreLaunch();
  void PostLaunch();
  void InfoLaunch(std::size_t page);

  platform::Item AddTutorialPanel(const KeyPanel& panel);
  platform::Item AddTutorialPanel(const KeyPanel& panel, const platform::Item& parent);
  void ClearTutorial() { TutorialPanel->Clear(); }
  void FreezeCar();
  void PauseRun();
  void ResumeTutorial();

  void Await(const core::KeyList& keys, core::KeyTrigger trigger, std::function<void()> next);
  void AwaitTap(std::function<void()> next);
  [[nodiscard]] bool Covered() const;

  const menu::Context& Game;
  core::Scope& Owner;
  platform::Item TutorialPanel;
  /// The box of the info page that shows.
  platform::Item PageBox;
  platform::Car Car;
  TouchControls& Controls;
  LaunchAim& Aim;
  core::ListenerSet Awaited;
  /// The click that closes the pause menu ends after the menu has gone, and is no tap for the tutorial.
  bool PressedOnScreen = false;
};

}  // namespace run
