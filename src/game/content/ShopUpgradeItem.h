#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/content/Environment.h"
#include "game/core/SavegameRecord.h"

namespace content {

struct ItemLevel {
  /// A translation key.
  std::string Name;
  std::string ImageName;
  /// The effect while this is the highest level owned; levels do not add up.
  int Value = 0;
  int CoinsPrice = 0;
  platform::Texture Texture;
};

/// An upgrade that is bought level by level.
class ShopUpgradeItem final : public core::SavegameRecord {
 public:
  ShopUpgradeItem(const Environment& environment, std::string name,
                  std::optional<std::string> dialogText = {});

  void AddItemLevel(std::string name, std::string imageName, int value, int coinsPrice);
  /// The price of the next level, or -1 when there is none.
  [[nodiscard]] int GetPrice() const;
  /// The value of the highest level owned, or 0.
  [[nodiscard]] int GetCurrentValue() const;

  void Read(platform::TypedReader& file) override;
  void Write(platform::TypedWriter& file) const override;

  void LoadTexture();
  void UnloadTexture();

  /// A translation key.
  std::string Name;
  /// The number of levels bought.
  int CurrentLevel = 0;
  std::vector<ItemLevel> ItemLevels;
  /// The key of the question asked before buying, where the upgrade has its own.
  std::optional<std::string> DialogText;

 private:
  const Environment& Env;
};

}  // namespace content
