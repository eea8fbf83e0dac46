/*
 * Defines what the shop offers by category. A row of Table joins how a category is shown with a
 * function that stocks its shelf and one that remembers the player's selection. Stocking reads the
 * content and the selection in the shared state and returns the goods with the selected position;
 * bundles and packages keep that position as a number, while cars, characters and paints are kept
 * as pointers. Paints and skins also have an owner, which StepOwner changes.
 */
#include "game/shop/store/Categories.h"

#include <algorithm>

#include "game/content/Content.h"
#include "game/core/Arithmetic.h"
#include "game/core/Lists.h"
#include "game/menu/Context.h"
#include "game/menu/SharedState.h"

namespace shop {
namespace {

using content::GameMode;
using content::GarageItem;
using content::ShopItem;
using content::ShopPackage;
using menu::ShopCategory;
using menu::ShopSelection;

Shelf ShelfAt(const std::vector<ShopPackage*>& packages, int position) {
  // An empty list would give -1, and std::clamp needs its lower bound not to exceed the upper,
  // hence the 0. With three packages a remembered position of 4 becomes 2.
  const int last = std::max(0, static_cast<int>(packages.size()) - 1);
  return {{packages.begin(), packages.end()}, std::clamp(position, 0, last)};
}

/// The shelf of those `items` that are not bought. Unless `selected` is among them, the first takes its
/// place.
template <class Item>
Shelf ShelfWith(std::vector<Item*> items, Item*& selected) {
  // The vector came by value, so the content's own list keeps its bought items.
  std::erase_if(items, [](const Item* item) { return item->Bought; });
  const int position = core::findindex(items, selected).value_or(0);
  // Writes through to the shared state: after a purchase the first item left is selected, and null
  // when none is.
  selected = items.empty() ? nullptr : items[position];
  return {{items.begin(), items.end()}, position};
}

Shelf StockBundles(menu::Context& game) {
  std::vector<ShopPackage*> bundles = content::ForSale(game.Content.Hurlbolt.Bundles);
  std::erase_if(bundles, [](const ShopPackage* bundle) { return bundle->AllBought(); });
  return ShelfAt(bundles, game.Shared.Shop.Bundle_SelectedBundle);
}

template <auto List, auto Position>
Shelf StockPackages(menu::Context& game) {
  // The template arguments pick the list of packages and the field with its position, so one
  // function serves three categories.
  return ShelfAt(content::ForSale(game.Content.Hurlbolt.*List), game.Shared.Shop.*Position);
}

Shelf GetCars(menu::Context& game) {
  return ShelfWith(game.Content.Shop_Cars.Vehicles, game.Shared.Shop.Car_SelectedCar);
}

Shelf GetCharacters(menu::Context& game) {
  return ShelfWith(game.Content.Shop_Characters.Characters, game.Shared.Shop.Character_SelectedCharacter);
}

void AddIfPaintsAreLeft(std::vector<GarageItem*>& owners, const auto& candidates) {
  for (GarageItem* candidate : candidates) {
    // A car or driver counts once the player has it and at least one paint is still to be had.
    if (candidate->Bought && !candidate->Paints.empty() && !candidate->AllPaintsBought()) {
      owners.push_back(candidate);
    }
  }
}

std::vector<GarageItem*> GetCarPaints(menu::Context& game) {
  std::vector<GarageItem*> cars;
  for (const content::CarClass* carClass : game.Content.CarClasses) {
    AddIfPaintsAreLeft(cars, carClass->Cars);
  }
  return cars;
}

std::vector<GarageItem*> GetCharacterSkins(menu::Context& game) {
  std::vector<GarageItem*> drivers;
  AddIfPaintsAreLeft(drivers, game.Content.Characters);
  return drivers;
}

template <auto Owners, auto Wardrobe>
Shelf StockPaints(menu::Context& game) {
  const std::vector<GarageItem*> owners = Owners(game);
  if (owners.empty()) {
    return {};
  }
  menu::PaintSelection& selection = game.Shared.Shop.*Wardrobe;
  // An owner whose last paint was just bought is no longer in the list, nor is null, so the first
  // one takes over before Owner is used below.
  if (!core::contains(owners, selection.Owner)) {
    selection.Owner = owners.front();
  }
  std::vector<content::Paint*> paints;
  paints.reserve(selection.Owner->ShopPaints.size());
  // By reference, because the shelf gets the addresses of the owner's own paints.
  for (content::Paint& paint : selection.Owner->ShopPaints) {
    paints.push_back(&paint);
  }
  return ShelfWith(paints, selection.Paint);
}

template <auto Position>
void RememberPosition(ShopSelection& memory, ShopItem* /*item*/, int position) {
  memory.*Position = position;
}

void RememberCar(ShopSelection& memory, ShopItem* item, int /*position*/) {
  memory.Car_SelectedCar = dynamic_cast<content::Car*>(item);
}

void RememberDriver(ShopSelection& memory, ShopItem* item, int /*position*/) {
  memory.Character_SelectedCharacter = dynamic_cast<content::Character*>(item);
}

template <auto Wardrobe>
void RememberPaint(ShopSelection& memory, ShopItem* item, int /*position*/) {
  (memory.*Wardrobe).Paint = dynamic_cast<content::Paint*>(item);
}

// clang-format off
constexpr Category Table[] = {
    {ShopCategory::Bundles, "bundles", "menu_shop_bundles", 0, Display::Picture,
     StockBundles, RememberPosition<&ShopSelection::Bundle_SelectedBundle>},
    {ShopCategory::Packages, "packages", "menu_shop_packages", 1, Display::Picture,
     StockPackages<&GameMode::Packages, &ShopSelection::Package_SelectedPackage>,
     RememberPosition<&ShopSelection::Package_SelectedPackage>},
    {ShopCategory::Cars, "cars", "menu_shop_cars", 2, Display::Car,
     GetCars, RememberCar},
    {ShopCategory::PaintPackages, "paint_packages", "menu_shop_carskinpackages", 3, Display::Picture,
     StockPackages<&GameMode::PaintPackages, &ShopSelection::PaintPackage_SelectedPackage>,
     RememberPosition<&ShopSelection::PaintPackage_SelectedPackage>},
    {ShopCategory::Characters, "characters", "menu_shop_characters", 4, Display::Driver,
     GetCharacters, RememberDriver},

    {ShopCategory::Paints, "paints", "", 3, Display::Car,
     StockPaints<GetCarPaints, &ShopSelection::Paint_Selected>, RememberPaint<&ShopSelection::Paint_Selected>,
     &ShopSelection::Paint_Selected, GetCarPaints},
    {ShopCategory::Skins, "skins", "", 5, Display::Driver,
     StockPaints<GetCharacterSkins, &ShopSelection::Skin_Selected>, RememberPaint<&ShopSelection::Skin_Selected>,
     &ShopSelection::Skin_Selected, GetCharacterSkins},
    {ShopCategory::SkinPackages, "skin_packages", "", 6, Display::Picture,
     StockPackages<&GameMode::SkinPackages, &ShopSelection::SkinPackage_SelectedPackage>,
     RememberPosition<&ShopSelection::SkinPackage_SelectedPackage>},
};
// clang-format on

}  // namespace

std::span<const Category> Categories() { return Table; }

// A category that is asked for here needs a row in Table, as the result is dereferenced at once.
const Category& GetCategory(ShopCategory which) { return *std::ranges::find(Table, which, &Category::Which); }

const Category* FindCategory(std::string_view id) {
  const Category* found = std::ranges::find(Table, id, &Category::Id);
  return found == std::end(Table) ? nullptr : found;
}

// Calls for a category with Owners and Wardrobe set, which in Table are the paints and the skins.
void StepOwner(menu::Context& game, const Category& category, int direction) {
  const std::vector<GarageItem*> owners = category.Owners(game);
  menu::PaintSelection& selection = game.Shared.Shop.*category.Wardrobe;
  // An owner that is not in the list, as when the list is empty, is left as it is.
  if (const auto position = core::findindex(owners, selection.Owner)) {
    // The paint in view is stored with the old owner first, so stepping away and back finds it
    // again.
    selection.Owner->ShopPaint = selection.Paint;
    // Wraps at both ends: of three owners, a step of -1 from 0 leads to 2.
    selection.Owner = owners[core::Mod(*position + direction, owners.size())];
    selection.Paint = selection.Owner->ShopPaint;
  }
}

}  // namespace shop
