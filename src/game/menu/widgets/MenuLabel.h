#pragma once

#include "game/menu/lists/ListItem.h"
#include "game/menu/widgets/GlowCaption.h"

namespace content {
class ShopItem;
}

namespace menu {

/// A text button whose caption can glow. It shows as selected from the start.
class MenuLabel : public ListItem, public GlowCaption {
 public:
  MenuLabel(Context& game, const platform::Item& panel, std::string_view templateFile, std::string_view name,
            bool glow = false);

  void Activate(bool first) override;
  void Deactivate() override;
  void PulseGlowItem();

  bool Glow;

 protected:
  /// The two looks, whether the widget is enabled or not.
  void ShowSelected(bool first);
  void ShowUnselected();
};

/// A text button that stands for a shop item, and is selected without a flash.
class MenuLabelObject : public MenuLabel {
 public:
  MenuLabelObject(Context& game, const platform::Item& panel, std::string_view templateFile,
                  std::string_view name, content::ShopItem* object);

  void Activate(bool first) override;

  content::ShopItem* const ShopItem;
};

/// A row of two texts, with no selected look.
class MenuLabel2 : public ListItem {
 public:
  MenuLabel2(Context& game, const platform::Item& panel, std::string_view templateFile, std::string_view name,
             std::string_view name2);

  const platform::Item NameItem;
  const platform::Item Name2Item;
};

/// A text button that shows a second panel while it is selected.
class NewMenuLabel : public ListItem {
 public:
  NewMenuLabel(Context& game, const platform::Item& panel, std::string_view templateFile,
               std::string_view name);

  void Activate(bool first) override;
  void Deactivate() override;

  const platform::Item NameItem;

 private:
  void FadeTo(platform::Color panel, bool selected);
};

}  // namespace menu
