/*
 * Carries cars and drivers through unlocking, buying and saving, with their differences supplied
 * by a `Kind`. Paints are looked up by `PaintIndex` rather than by place in the vector, and a
 * missing one is logged, not treated as an error. `Read` only sets flags on paints that already
 * exist, so the roster must be built with `AddPaint` before a savegame is loaded.
 */
#include "game/content/GarageItem.h"

#include <fmt/core.h>

#include "game/content/savegame/Fields.h"

namespace content {
namespace {

auto* FindPaint(auto& paints, int paintIndex) {
  const auto found = std::ranges::find(paints, paintIndex, &Paint::PaintIndex);
  return found == paints.end() ? nullptr : &*found;
}

}  // namespace

Paint::Paint(const Environment& environment, const std::string& name, int paintIndex, bool isNew)
    : ShopItem(environment, name), PaintIndex(paintIndex) {
  Title = name + "_Name";
  NewInShop = isNew;
}

GarageItem::GarageItem(const Environment& environment, const std::string& stem, const Kind& kind)
    : ShopItem(environment, stem), Traits(kind), PaintStem(stem + std::string(kind.PaintInfix)) {
  Texture = Env.LoadPicture(fmt::format("{}\\{}.RVT", kind.PictureFolder, stem));
  ShopPriceCoins = kind.Price;
  ShopHideBoughtImage = true;
}

void GarageItem::Unlock() {
  // An item that is already available is not announced again, so a reward may be given repeatedly.
  if (!Available) {
    Env.AnnounceUnlock(Traits.UnlockMessage, Title);
    Available = true;
  }
}

void GarageItem::Buy() {
  Bought = true;
  if (HasPaints()) {
    ShopPaints.front().Bought = true;
  }
}

Paint& GarageItem::AddPaint(std::string_view suffix, int paintIndex, bool isNew, bool bought) {
  Paint& paint = ShopPaints.emplace_back(Env, PaintStem + std::string(suffix), paintIndex, isNew);
  paint.Bought = bought;
  return paint;
}

Paint* GarageItem::GetPaint(int paintIndex) {
  Paint* paint = FindPaint(ShopPaints, paintIndex);
  // `HasPaints` logs an empty list itself, so a failed lookup leaves one line, not two.
  if (!paint && HasPaints()) {
    Env.Log(fmt::format("^1Paint ({}) not found for {} ({})", paintIndex, Traits.LookupLogName, Name));
  }
  return paint;
}

// Also true for an item without paints.
bool GarageItem::AllPaintsBought() const { return std::ranges::all_of(ShopPaints, &Paint::Bought); }

bool GarageItem::IsPaintBought(int paintIndex) const {
  const Paint* paint = FindPaint(ShopPaints, paintIndex);
  if (!paint && HasPaints()) {
    Env.Log(fmt::format("^1Paint ({}) not found in shop", paintIndex));
  }
  return !paint || paint->Bought;
}

void GarageItem::Read(platform::TypedReader& file) {
  Bought = file.ReadBool();
  Available = file.ReadBool();
  for (int left = ReadCount(file); left > 0; --left) {
    const int paintIndex = file.ReadInt();
    const bool bought = file.ReadBool();
    // Checked after both reads, so that values from a failed read never reach a paint.
    if (file.Failed()) {
      return;
    }
    // The pair has been consumed even if the item no longer has that paint, which keeps the next
    // pair aligned.
    if (Paint* paint = GetPaint(paintIndex)) {
      paint->Bought = bought;
    }
  }
}

void GarageItem::Write(platform::TypedWriter& file) const {
  file.WriteBool(Bought);
  file.WriteBool(Available);
  WriteCount(file, ShopPaints);
  for (const Paint& paint : ShopPaints) {
    file.WriteInt(paint.PaintIndex);
    file.WriteBool(paint.Bought);
  }
}

bool GarageItem::HasPaints() const {
  if (ShopPaints.empty()) {
    Env.Log(fmt::format("^1No ShopPaints found for {}: {}", Traits.LogName, Name));
  }
  return !ShopPaints.empty();
}

bool GarageOrder(const GarageItem* x, const GarageItem* y) {
  // Ownership outranks the place in the roster: a bought item at place 5 goes ahead of an unbought
  // one at place 2.
  if (x->Bought != y->Bought) {
    return x->Bought;
  }
  return x->OrderIndex && y->OrderIndex ? x->OrderIndex < y->OrderIndex : x->Name < y->Name;
}

}  // namespace content
