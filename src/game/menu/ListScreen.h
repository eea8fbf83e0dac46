#pragma once

#include "game/menu/MenuScreen.h"
#include "game/menu/lists/ItemList.h"

namespace menu {

/// A screen with one list: Up and Down step through it, Left and Right go to its selection, a press selects,
/// and a release or Proceed acts by item id. The selection is cleared as the pointer leaves an item.
class ListScreen : public MenuScreen {
 public:
  using MenuScreen::MenuScreen;

  void Up() override { Items.Prev(); }
  void Down() override { Items.Next(); }
  void Left() override;
  void Right() override;
  void Proceed() override { Goto(Items.GetSelectedID()); }

  void MouseClick(const platform::Item& item, platform::Point position) override;
  void MouseRelease(const platform::Item& item, platform::Point position) override;
  void MouseDeactivate(const platform::Item& item) override;

  ItemList Items{Game};

 protected:
  /// Acts on an item id, and ignores one that it does not know, such as "none".
  virtual void Goto(std::string_view id) = 0;
};

}  // namespace menu
