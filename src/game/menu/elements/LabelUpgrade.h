#pragma once

#include <functional>
#include <vector>

#include "game/menu/elements/Label.h"
#include "game/menu/lists/NewItemList.h"

namespace content {
class ShopUpgradeItem;
struct ItemLevel;
}  // namespace content

namespace menu::MenuElements {

/// The tile of one level of an upgrade.
class LabelUpgradeItem : public CaptionedElement {
 public:
  LabelUpgradeItem(Context& game, NewItemList& list, std::string_view templateFile,
                   const content::ItemLevel& level, bool glow = false);
};

/// A row of the upgrades shop: the upgrade's name, a tile for each level and the price of the next.
class LabelUpgrade : public CaptionedElement {
 public:
  LabelUpgrade(Context& game, NewItemList& list, std::string_view templateFile, std::string_view name,
               content::ShopUpgradeItem& upgrade);

  /// Shows the levels owned and the price anew, as after a purchase.
  void UpdateButtons();

  content::ShopUpgradeItem& UpgradeItem;
  /// Called on a release on the tile of the next level.
  std::function<void(content::ShopUpgradeItem&)> OnBuyUpgrade;
  NewItemList LevelItems;
};

}  // namespace menu::MenuElements
