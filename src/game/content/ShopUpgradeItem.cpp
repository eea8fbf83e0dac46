/*
 * Keeps an upgrade's levels and the number bought, which is all that is saved. That number doubles
 * as the index of the next level for sale, and the highest level owned lies one below it.
 */
#include "game/content/ShopUpgradeItem.h"

#include <utility>

#include "game/content/savegame/Fields.h"

namespace content {

ShopUpgradeItem::ShopUpgradeItem(const Environment& environment, std::string name,
                                 std::optional<std::string> dialogText)
    : Name(std::move(name)), DialogText(std::move(dialogText)), Env(environment) {}

void ShopUpgradeItem::AddItemLevel(std::string name, std::string imageName, int value, int coinsPrice) {
  ItemLevels.push_back({std::move(name), std::move(imageName), value, coinsPrice});
}

int ShopUpgradeItem::GetPrice() const {
  // With 3 levels, CurrentLevel 0 gives the price of ItemLevels[0], and 3 gives -1.
  const bool hasNext = CurrentLevel >= 0 && CurrentLevel < std::ssize(ItemLevels);
  return hasNext ? ItemLevels[CurrentLevel].CoinsPrice : -1;
}

int ShopUpgradeItem::GetCurrentValue() const {
  // At CurrentLevel 2 the value is that of ItemLevels[1]; at 0 there is no level below, hence the
  // lower bound of 1.
  const bool isOwned = CurrentLevel >= 1 && CurrentLevel <= std::ssize(ItemLevels);
  return isOwned ? ItemLevels[CurrentLevel - 1].Value : 0;
}

void ShopUpgradeItem::Read(platform::TypedReader& file) { CurrentLevel = ReadCounter(file); }

void ShopUpgradeItem::Write(platform::TypedWriter& file) const { file.WriteInt(CurrentLevel); }

void ShopUpgradeItem::LoadTexture() {
  for (ItemLevel& level : ItemLevels) {
    level.Texture = Env.LoadPicture(level.ImageName);
  }
}

void ShopUpgradeItem::UnloadTexture() {
  for (ItemLevel& level : ItemLevels) {
    level.Texture.reset();
  }
}

}  // namespace content
