#pragma once

#include "game/core/Scope.h"
#include "game/menu/Context.h"
#include "platform/Layouts.h"

namespace online {

/// Lets the player drag a panel up and down inside its holder. Released out of range, it eases back.
class DragScroll {
 public:
  DragScroll(menu::Context& game, platform::Item holder, platform::Item panel);

  /// Stops any drag and puts the panel back at the top.
  void Rewind();

 private:
  void Press();
  /// Where the panel's top stands when its bottom meets the holder's; above 0 when it fits.
  [[nodiscard]] double Lowest() const;
  core::Task Drag();
  void MoveTo(double y) const;

  menu::Context& Game;
  const platform::Item Holder;
  const platform::Item Panel;
  core::Thread SliderThread;
  core::Scope Lifetime;
};

}  // namespace online
