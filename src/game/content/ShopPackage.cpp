/*
 * Buys packages and answers what they hold and whether anything in them is still unowned. A
 * package keeps plain pointers to things that live elsewhere, and ownership is stored on those
 * things, so something bought separately counts here at once. Buy walks the contents to set the
 * flags and AllBought walks them to check; both descend into inner packages, so nesting must never
 * form a loop.
 */
#include "game/content/ShopPackage.h"

#include <algorithm>
#include <utility>

#include "game/content/Car.h"
#include "game/content/Chapter.h"
#include "game/content/Character.h"
#include "game/core/Lists.h"

namespace content {
namespace {

constexpr int DefaultPrice = 2000;

// Turns a position counted from 1 into a pointer, or null when it is out of range. With 4 paints,
// position 4 gives ShopPaints[3], while 0 and 5 give null.
Paint* PaintAt(GarageItem& owner, int position) {
  return position >= 1 && position <= std::ssize(owner.ShopPaints) ? &owner.ShopPaints[position - 1]
                                                                   : nullptr;
}

bool BuyPaint(Paint* paint) {
  if (paint) {
    paint->Buy();
  }
  return paint != nullptr;
}

// A paint that does not exist counts as owned; otherwise a bad position would keep its package
// incomplete for good.
bool IsOwned(const Paint* paint) { return !paint || paint->Bought; }

/// Sets the flag alone: what comes with a car or a driver is owned from the start.
void MarkBought(const Environment& environment, const auto& items) {
  for (auto* item : items) {
    item->Bought = true;
    environment.Log("Bought: " + item->Name);
  }
}

/// Names the first thing in the package that is not owned yet.
std::optional<std::string> FirstUnowned(const ShopPackage& package) {
  // An empty list passes all_of, so a package without contents has nothing unowned.
  if (!std::ranges::all_of(package.Chapters, &Chapter::Bought)) {
    return "Chapter";
  }
  if (!std::ranges::all_of(package.Vehicles, &Car::Bought)) {
    return "Vehicle";
  }
  for (const ShopPaintPackage& entry : package.Paints) {
    if (!entry.Bought()) {
      return "Paint " + std::to_string(entry.PaintIndex);
    }
  }
  if (!std::ranges::all_of(package.Characters, &Character::Bought)) {
    return "Character";
  }
  if (!std::ranges::all_of(package.Skins, &ShopSkinPackage::Bought)) {
    return "Skin";
  }
  for (const ShopPackage* inner : package.ShopPackages) {
    // The flag is tested first, so the recursive AllBought, which also logs, runs only for inner
    // packages already bought.
    if (!inner->Bought || !inner->AllBought()) {
      return "ShopPackage" + inner->Name;
    }
  }
  return std::nullopt;
}

}  // namespace

bool ShopPaintPackage::Buy() const { return BuyPaint(PaintAt(*Vehicle, PaintIndex)); }

bool ShopPaintPackage::Bought() const { return IsOwned(PaintAt(*Vehicle, PaintIndex)); }

// A driver's outfits sit in a ShopPaints list just as a car's paints do, so one lookup serves
// both.
bool ShopSkinPackage::Buy() const { return BuyPaint(PaintAt(*Character, SkinIndex)); }

bool ShopSkinPackage::Bought() const { return IsOwned(PaintAt(*Character, SkinIndex)); }

ShopPackage::ShopPackage(const Environment& environment, const std::string& name)
    : ShopItem(environment, name) {
  Title = Env.Translate(name + "_Title");
  Description = Env.Translate(name + "_Description");
  Texture = Env.LoadPicture("Menu\\Images\\Shop\\Packages\\" + name + ".RVT");
  ShopPriceCoins = DefaultPrice;
}

void ShopPackage::AddInfoLine(InfoLine line) { InfoLines.push_back(std::move(line)); }

void ShopPackage::Buy() {
  Bought = true;
  Env.Log("Bought: " + Name);
  MarkBought(Env, Chapters);
  MarkBought(Env, Vehicles);
  for (const ShopPaintPackage& entry : Paints) {
    if (!entry.Buy()) {
      Env.Log("No valid paint to buy");
    }
    Env.Log("Bought: Paint");
  }
  MarkBought(Env, Characters);
  for (const ShopSkinPackage& entry : Skins) {
    if (!entry.Buy()) {
      Env.Log("No valid skin to buy");
    }
    Env.Log("Bought: Skin");
  }
  // Each inner package sets its own flag too, which AllBought later demands.
  std::ranges::for_each(ShopPackages, &ShopPackage::Buy);
}

// Restores the package's own flag alone. It does not go through Buy, so the contents are not
// marked here.
void ShopPackage::Read(platform::TypedReader& file) { Bought = file.ReadBool(); }

void ShopPackage::Write(platform::TypedWriter& file) const { file.WriteBool(Bought); }

void ShopPackage::AddChapter(Chapter& chapter) { Chapters.push_back(&chapter); }

void ShopPackage::AddVehicle(Car& vehicle) { Vehicles.push_back(&vehicle); }

void ShopPackage::AddPaint(Car& vehicle, int paint) { Paints.push_back({&vehicle, paint}); }

void ShopPackage::AddCharacter(Character& character) { Characters.push_back(&character); }

void ShopPackage::AddSkin(Character& character, int skin) { Skins.push_back({&character, skin}); }

void ShopPackage::AddShopPackage(ShopPackage& package) { ShopPackages.push_back(&package); }

bool ShopPackage::AllBought() const {
  Env.Log("AllBought");
  const std::optional<std::string> unowned = FirstUnowned(*this);
  if (unowned) {
    Env.Log(*unowned);
  }
  return !unowned;
}

bool ShopPackage::Holds(const Chapter& chapter) const { return core::contains(Chapters, &chapter); }

bool ShopPackage::Holds(const GarageItem& carOrDriver) const {
  return core::contains(Vehicles, &carOrDriver) || core::contains(Characters, &carOrDriver);
}

bool ShopPackage::HoldsPaint(const GarageItem& carOrDriver, int paintIndex) const {
  const auto isWanted = [&](const auto& entry) {
    // The binding needs both pack structs to stay a pointer followed by a number. An entry at
    // position 3 matches paintIndex 2.
    const auto& [owner, position] = entry;
    return owner == &carOrDriver && position - 1 == paintIndex;
  };
  return std::ranges::any_of(Paints, isWanted) || std::ranges::any_of(Skins, isWanted);
}

std::vector<ShopPackage*> ForSale(std::vector<ShopPackage*> packages) {
  // The list came in by value, so the caller's own list keeps its bought packages.
  std::erase_if(packages, [](const ShopPackage* package) { return package->Bought; });
  return packages;
}

}  // namespace content
