#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/ShopItem.h"
#include "game/core/SavegameRecord.h"

namespace content {

/// A car's paint or a driver's outfit.
class Paint final : public ShopItem {
 public:
  Paint(const Environment& environment, const std::string& name, int paintIndex, bool isNew);

  /// Its position, from 0, in its owner's `ShopPaints`.
  int PaintIndex;
};

using CarPaint = Paint;
using CharacterPaint = Paint;

/// What cars and drivers have in common: they are bought, unlocked as chapter rewards and come in paints.
class GarageItem : public ShopItem, public core::SavegameRecord {
 public:
  /// Makes a locked item available and announces it.
  void Unlock();
  /// Buys the first paint with it.
  void Buy() override;

  /// For building the roster: it moves the paints added before.
  Paint& AddPaint(std::string_view suffix, int paintIndex, bool isNew, bool bought = false);
  /// Null, after a log line, when there is no such paint.
  [[nodiscard]] Paint* GetPaint(int paintIndex);
  [[nodiscard]] bool AllPaintsBought() const;
  /// True, after a log line, when there is no such paint.
  [[nodiscard]] bool IsPaintBought(int paintIndex) const;

  void Read(platform::TypedReader& file) override;
  void Write(platform::TypedWriter& file) const override;

  /// False while it is a chapter's reward that has not been earned.
  bool Available = true;
  /// The chapter whose reward it is, or 0.
  int ChapterUnlockInt = 0;
  /// The paint numbers that exist for it. The shop fills in those of cars.
  std::vector<int> Paints;
  std::vector<Paint> ShopPaints;
  /// The paint that the shop chose last.
  Paint* ShopPaint = nullptr;
  /// Its place in the roster, from 1; see `SortedForGarage`.
  std::optional<int> OrderIndex;

 protected:
  /// Where cars and drivers differ.
  struct Kind {
    std::string_view LogName;
    std::string_view LookupLogName;
    std::string_view UnlockMessage;
    std::string_view PictureFolder;
    /// Stands between the item's name and a paint's suffix.
    std::string_view PaintInfix;
    int Price;
  };

  GarageItem(const Environment& environment, const std::string& stem, const Kind& kind);

 private:
  /// Logs a line when there are none.
  [[nodiscard]] bool HasPaints() const;

  Kind Traits;
  std::string PaintStem;
};

/// Owned items go first; then the smaller `OrderIndex`, or the smaller name where one of them has none.
bool GarageOrder(const GarageItem* x, const GarageItem* y);
constexpr auto Cars_Sort = GarageOrder;
constexpr auto Characters_Sort = GarageOrder;

/// Numbers the items in `OrderIndex` and gives them as a garage strip shows them.
template <class Item>
std::vector<Item*> SortedForGarage(std::vector<Item*> roster) {
  int place = 0;
  for (Item* item : roster) {
    item->OrderIndex = ++place;
  }
  std::sort(roster.begin(), roster.end(), GarageOrder);
  return roster;
}

}  // namespace content
