/*
 * Passes Left and Right to the selected item, and turns pointer events into selection changes or
 * into Goto with the item's id.
 */
#include "game/menu/ListScreen.h"

namespace menu {

void ListScreen::Left() {
  // Without a selection the key does nothing.
  if (ListItem* selected = Items.GetSelectedItem()) {
    selected->Left();
  }
}

void ListScreen::Right() {
  if (ListItem* selected = Items.GetSelectedItem()) {
    selected->Right();
  }
}

void ListScreen::MouseClick(const platform::Item& item, platform::Point /*position*/) {
  Items.SetSelection(item);
}

void ListScreen::MouseRelease(const platform::Item& item, platform::Point /*position*/) { Goto(item->Id()); }

void ListScreen::MouseDeactivate(const platform::Item& /*item*/) { Items.ClearSelection(); }

}  // namespace menu
