/*
 * Fills the shop with packages built from constant tables, and gives the two upgrades their
 * levels. AddPackages first fills the two lists of single items, then creates themes, paint packs
 * and outfit packs, and last the bundles. Themes, packs and bundles are created in AllPackages by
 * MakePackage, filled, and registered with Hurlbolt. Bundles collect what Hurlbolt holds by then,
 * so the order of these steps matters. Cars and drivers are looked up by name, so AddCars and
 * AddDrivers must have run.
 */
#include <fmt/core.h>

#include <array>

#include "game/content/Content.h"
#include "game/content/catalogue/Catalogue.h"

namespace content {
namespace {

constexpr std::array SingleCars{"WreckonCar13", "WreckonCar14", "WreckonCar16", "WreckonCar35",
                                "WreckonCar09"};
constexpr std::array SingleDrivers{"Player05", "Player23", "Player24", "Player25", "Player33"};

// Stem serves twice: CityTheme gives the package STUNT_Package_CityTheme and the text keys
// CityTheme_ShopDetails1 to CityTheme_ShopDetails6.
struct ThemeRow {
  const char* Stem;
  // Where a theme holds a chapter's reward, this equals its RewardOf in the rosters: FarmTheme has
  // 5, as WreckonCarTractor does.
  int Chapter;
  std::array<const char*, 2> Drivers;
  /// Null where it has none.
  std::array<const char*, 4> Cars;
};

constexpr int ThemePrice = 5000;

// clang-format off
constexpr ThemeRow Themes[] = {
    {.Stem = "CityTheme", .Chapter = 3, .Drivers = {"Player11", "Player17"},
     .Cars = {"WreckonCarAmbu", "WreckonCarCap", "WreckonCar08", "WreckonCarLimo"}},
    {.Stem = "FarmTheme", .Chapter = 5, .Drivers = {"Player18", "Player26"},
     .Cars = {"WreckonCar48G_Vox", "WreckonCarGator", "WreckonCarPickup", "WreckonCarTractor"}},
    {.Stem = "MilitaryTheme", .Chapter = 4, .Drivers = {"Player29", "Player32"},
     .Cars = {"WreckonCarGrummer", "WreckonCarIcecreamtruck", "WreckonCarRocket", "WreckonCarTank"}},
    {.Stem = "SnowTheme", .Chapter = 6, .Drivers = {"Player30", "Player31"},
     .Cars = {"WreckoncarIce1", "WreckoncarIce2", "WreckoncarIce3", "WreckoncarIce4"}},
    {.Stem = "SpaceTheme", .Chapter = 7, .Drivers = {"Player34", "Player35"}},
};
// clang-format on

struct PackRow {
  const char* Name;
  int Price;
  /// The paint or outfit, from 1, that it holds of each of its cars or drivers.
  int Position;
};

// These are the cars with four paints in the rosters. Only a full set leaves paints 3 and 4 out of
// the car, and those are the positions the two packs sell.
constexpr std::array PackCars{"WreckonCar03", "WreckonCar09", "WreckonCar11", "WreckonCar16",
                              "WreckonCar35", "WreckonCar47", "WreckonCar51"};
constexpr PackRow PaintPacks[] = {
    {.Name = "STUNT_Paints_Tribals", .Price = 750, .Position = 3},
    {.Name = "STUNT_Paints_Police", .Price = 500, .Position = 4},
};

// Likewise the drivers with four outfits; one with two would have no outfit 3 or 4 to sell.
constexpr std::array PackDrivers{"Player03", "Player10", "Player12", "Player22"};
constexpr PackRow OutfitPacks[] = {
    {.Name = "STUNT_Skins_Warzone", .Price = 1000, .Position = 4},
    {.Name = "STUNT_Skins_International", .Price = 1000, .Position = 3},
};

/// A bundle holds all there are of each kind that is set.
struct BundleRow {
  const char* Stem;
  int Price;
  bool Themes = false;
  bool Packs = false;
  bool Cars = false;
  bool Drivers = false;
};

constexpr BundleRow Bundles[] = {
    {.Stem = "EVERYTHING", .Price = 30000, .Themes = true, .Packs = true, .Cars = true, .Drivers = true},
    {.Stem = "VEHICLES", .Price = 4000, .Cars = true},
    {.Stem = "CHARACTERS", .Price = 4000, .Drivers = true},
    {.Stem = "4PACK", .Price = 20000, .Themes = true},
};

// The reference must stay valid while later packages are created, since Hurlbolt is given the
// package and bundles use it again.
ShopPackage& MakePackage(Content& content, const std::string& name, int price) {
  ShopPackage& package = content.AllPackages.emplace_back(content.Env, name);
  package.ShopPriceCoins = price;
  return package;
}

/// A package with six lines of details. A highlighted line is a flashing copy on top of the plain text.
ShopPackage& MakeDetailedPackage(Content& content, const std::string& stem, int price,
                                 bool (*isHighlighted)(int line)) {
  constexpr int lines = 6;
  ShopPackage& package = MakePackage(content, "STUNT_Package_" + stem, price);
  for (int line = 1; line <= lines; ++line) {
    InfoLine info{.Text = fmt::format("{}_ShopDetails{}", stem, line)};
    if (isHighlighted(line)) {
      package.AddInfoLine(info);
      info.ColorFunc = AnimatingShopColor;
      info.Template = "Elements\\Text24Flash_Template.rvMenu";
    }
    // Set after the plain copy was added, so the plain line under a flashing copy keeps the
    // default spacing.
    info.SpacePercY = 1;
    package.AddInfoLine(info);
  }
  return package;
}

void AddVehicles(Content& content, ShopPackage& package, const auto& names) {
  for (const char* name : names) {
    // SpaceTheme names no cars, so its array is four nulls, which are skipped here.
    if (name) {
      package.AddVehicle(*content.FindCar(name));
    }
  }
}

void AddCharacters(Content& content, ShopPackage& package, const auto& names) {
  for (const char* name : names) {
    package.AddCharacter(*content.FindCharacter(name));
  }
}

void AddTheme(Content& content, const ThemeRow& row) {
  ShopPackage& theme =
      MakeDetailedPackage(content, row.Stem, ThemePrice, [](int line) { return line % 2 == 1; });
  AddCharacters(content, theme, row.Drivers);
  AddVehicles(content, theme, row.Cars);
  theme.AddChapter(*content.Hurlbolt.GetChapter(row.Chapter));
  content.Hurlbolt.AddPackage(theme);
}

/// Outfit packs are sold among the paint packs.
ShopPackage& AddPack(Content& content, const PackRow& row) {
  ShopPackage& pack = MakePackage(content, row.Name, row.Price);
  pack.AddInfoLine({.Text = pack.Name + "_ShopDetails"});
  return content.Hurlbolt.AddPaintPackage(pack);
}

void AddBundle(Content& content, const BundleRow& row) {
  ShopPackage& bundle = MakeDetailedPackage(content, row.Stem, row.Price, [](int line) { return line == 1; });
  const auto addAll = [&bundle](const std::vector<ShopPackage*>& packages) {
    for (ShopPackage* package : packages) {
      bundle.AddShopPackage(*package);
    }
  };
  if (row.Themes) {
    addAll(content.Hurlbolt.Packages);
  }
  if (row.Packs) {
    addAll(content.Hurlbolt.PaintPackages);
  }
  if (row.Cars) {
    AddVehicles(content, bundle, SingleCars);
  }
  if (row.Drivers) {
    AddCharacters(content, bundle, SingleDrivers);
  }
  content.Hurlbolt.AddBundle(bundle);
}

}  // namespace

void AddPackages(Content& content) {
  // Their members are sold one by one at their own prices; these two are never sold whole.
  constexpr int listPrice = 4000;
  content.Shop_Cars.ShopPriceCoins = listPrice;
  content.Shop_Characters.ShopPriceCoins = listPrice;
  AddVehicles(content, content.Shop_Cars, SingleCars);
  AddCharacters(content, content.Shop_Characters, SingleDrivers);
  for (const ThemeRow& row : Themes) {
    AddTheme(content, row);
  }
  for (const PackRow& row : PaintPacks) {
    ShopPackage& pack = AddPack(content, row);
    for (const char* name : PackCars) {
      // Position counts from 1 while AddPaints passes an index from 0, so position 3 is the paint
      // named _C3 at index 2.
      pack.AddPaint(*content.FindCar(name), row.Position);
    }
  }
  for (const PackRow& row : OutfitPacks) {
    ShopPackage& pack = AddPack(content, row);
    for (const char* name : PackDrivers) {
      pack.AddSkin(*content.FindCharacter(name), row.Position);
    }
  }
  // Last, because AddBundle reads Packages and PaintPackages as they stand: run earlier,
  // EVERYTHING and 4PACK would miss themes.
  for (const BundleRow& row : Bundles) {
    AddBundle(content, row);
  }
}

void AddUpgrades(Content& content) {
  content.ExtraHop.AddItemLevel("Level_1", "shop\\upgrades\\Extra_hop_01.rvt", 1, 1900);
  content.ExtraHop.AddItemLevel("Level_2", "shop\\upgrades\\Extra_hop_02.rvt", 2, 5400);
  // Here the third argument is the factor in the file name, x2, x4 or x8, not the level number as
  // it is for ExtraHop.
  content.CoinMultiplier.AddItemLevel("Level_1", "shop\\upgrades\\ConMult_x2.rvt", 2, 500);
  content.CoinMultiplier.AddItemLevel("Level_2", "shop\\upgrades\\ConMult_x4.rvt", 4, 1000);
  content.CoinMultiplier.AddItemLevel("Level_3", "shop\\upgrades\\ConMult_x8.rvt", 8, 3500);
}

}  // namespace content
