#pragma once

#include <functional>
#include <vector>

#include "game/core/Scope.h"
#include "game/menu/lists/Widget.h"

namespace menu {

/// Lets the player drag a screen's large picture sideways to step to the next or the previous entry.
class Swipe {
 public:
  /// Gets true for a drag to the left, which asks for the next entry.
  using Action = std::function<void(bool next)>;

  /// `owner` is the scope of the screen that holds this object.
  Swipe(Context& game, core::Scope& owner) : Game(game), Owner(owner) {}

  /// Makes a press on `panel` start a gesture, during which `buttons` are disabled.
  void AddSwipeFunctionality(const platform::Item& panel, std::vector<Widget*> buttons, Action action);
  /// Stops the gesture in progress where it is.
  void CleanUpSwipeFunctionality();

 private:
  void Press();
  core::Task Gesture(double pressX, platform::Point start);
  void EnableButtons(bool enabled);

  Context& Game;
  core::Scope& Owner;
  platform::Item Panel;
  std::vector<Widget*> Buttons;
  Action OnSwipe;
  core::Thread SliderThread;
};

}  // namespace menu
