#pragma once

#include "game/menu/lists/Widget.h"

namespace menu {

/// A widget of an `ItemList`. It only changes its looks; its screen handles the keys and the pointer.
class ListItem : public Widget {
 public:
  using Widget::Widget;

  /// Takes the selected look. `first` is true while the list is laid out, and false when the player moves.
  virtual void Activate(bool /*first*/) {}
  virtual void Deactivate() {}

  /// Value editors step their value.
  virtual void Left() {}
  virtual void Right() {}

  /// Takes the widget's item out of its panel.
  void DelItem() { Item->Remove(); }
};

}  // namespace menu
