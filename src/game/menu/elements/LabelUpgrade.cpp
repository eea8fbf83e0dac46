/*
 * Builds a shop row with a nested list of level tiles and turns a release on the next level's tile
 * into a call of OnBuyUpgrade. The row itself buys nothing: the hook does, and UpdateButtons then
 * has to be called to show the new level and price.
 */
#include "game/menu/elements/LabelUpgrade.h"

#include <string>

#include "game/content/ShopUpgradeItem.h"
#include "game/core/Palette.h"

namespace menu::MenuElements {
namespace {

constexpr double TileStep = 128;

}  // namespace

LabelUpgradeItem::LabelUpgradeItem(Context& game, NewItemList& list, std::string_view templateFile,
                                   const content::ItemLevel& level, bool glow)
    : CaptionedElement(game, list, templateFile, level.Name, glow) {
  // Without a texture the tile keeps the picture of its template.
  if (level.Texture) {
    Item->Child("Image")->SetImage(level.Texture);
  }
}

LabelUpgrade::LabelUpgrade(Context& game, NewItemList& list, std::string_view templateFile,
                           std::string_view name, content::ShopUpgradeItem& upgrade)
    : CaptionedElement(game, list, templateFile, name), UpgradeItem(upgrade), LevelItems(game) {
  LevelItems.UsePanel(Item->Child("Items"));
  for (const content::ItemLevel& level : upgrade.ItemLevels) {
    // The number of tiles added so far equals the levels that must be owned before this one: with
    // CurrentLevel 2, only the third tile, whose count is 2, calls the hook.
    const int levelsBefore = LevelItems.Count();
    const auto buy = [this, levelsBefore](double) {
      // The hook is read at the release, so it can be set after construction, and it is copied, so
      // it survives if it destroys this row.
      if (const auto hook = OnBuyUpgrade; hook && levelsBefore == UpgradeItem.CurrentLevel) {
        hook(UpgradeItem);
      }
    };
    const auto& tile = LevelItems.Add<LabelUpgradeItem>("Elements/MenuShopUpgradeLevel.rvMenu", level);
    // Takes the place of the Released callback that Element set on the tile, so a release neither
    // selects the tile nor calls its OnReleased.
    tile.Item->SetCallback(platform::ItemEvent::Released, Lifetime.Guard(buy));
  }
  // Set directly, because SetSelection would play the selection sound while the row is being
  // built.
  LevelItems.Active = 0;
  LevelItems.Format(0, 0, TileStep, 0);
  UpdateButtons();
}

void LabelUpgrade::UpdateButtons() {
  const int owned = UpgradeItem.CurrentLevel;
  int level = 0;
  for (const auto& tile : LevelItems.Items) {
    ++level;
    // Levels count from 1 here. With 2 owned, tiles 2 and 3 are white and the others grey; with
    // none owned, only tile 1 is white.
    tile->Item->FadeTo(level == owned || level == owned + 1 ? core::White : core::Grey);
  }
  const int price = UpgradeItem.GetPrice();
  Item->Child("CoinsPrice")->SetText(price > 0 ? std::to_string(price) : "-.--");
}

}  // namespace menu::MenuElements
