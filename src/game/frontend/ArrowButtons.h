#pragma once

#include "game/menu/lists/ItemList.h"
#include "game/menu/widgets/MenuImageHighlight.h"

namespace frontend {

/// The two arrows with which a screen steps through its strip.
struct ArrowButtons {
  /// Appends them to `list`, with the ids "left" and "right", in the children "LeftButton" and "RightButton".
  void Add(const menu::Context& game, menu::ItemList& list, const platform::Item& parent);
  void Flash(bool right) const { (right ? RightButton : LeftButton)->Flash(); }

  menu::MenuImageHighlight* LeftButton = nullptr;
  menu::MenuImageHighlight* RightButton = nullptr;
};

}  // namespace frontend
