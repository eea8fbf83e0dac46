/*
 * Builds the game's cars and drivers from two constant tables, one row per item. AddCars fills
 * AllCars and enters each car in MuscleCar; AddDrivers fills AllCharacters and lists the
 * selectable ones in Characters. Both use AddPaints to settle which paints or outfits come with
 * the item. Both must run before AddPackages, which finds cars and drivers by name and
 * dereferences the result.
 */
#include <array>
#include <optional>
#include <string>

#include "game/content/Content.h"
#include "game/content/catalogue/Catalogue.h"

namespace content {
namespace {

// Fields left out of a row take the defaults here: one paint, not owned, no chapter and the
// default price.
struct CarRow {
  const char* Name;
  /// Handling, acceleration, speed and strength.
  std::array<int, 4> Ratings;
  int Paints = 1;
  bool Owned = false;
  /// The chapter that must be completed to unlock it, or 0.
  int RewardOf = 0;
  int Price = Car::DefaultPrice;
};

constexpr CarRow Cars[] = {
    {.Name = "WreckonCar03", .Ratings = {3, 3, 4, 4}, .Paints = 4, .Owned = true},
    {.Name = "WreckonCar08", .Ratings = {4, 5, 3, 2}},
    {.Name = "WreckonCar09", .Ratings = {4, 5, 3, 2}, .Paints = 4, .Price = 800},
    {.Name = "WreckonCar11", .Ratings = {4, 3, 5, 1}, .Paints = 4, .Owned = true},
    {.Name = "WreckonCar13", .Ratings = {4, 3, 5, 1}, .Paints = 2},
    {.Name = "WreckonCar14", .Ratings = {4, 3, 5, 1}, .Paints = 2},
    {.Name = "WreckonCar16", .Ratings = {3, 4, 5, 1}, .Paints = 4, .Price = 1500},
    {.Name = "WreckonCar35", .Ratings = {3, 5, 1, 5}, .Paints = 4, .Price = 1500},
    {.Name = "WreckonCar47", .Ratings = {3, 3, 4, 4}, .Paints = 4, .Owned = true},
    {.Name = "WreckonCar51", .Ratings = {3, 3, 4, 4}, .Paints = 4, .Owned = true, .RewardOf = 2},
    {.Name = "WreckonCarGrummer", .Ratings = {3, 3, 4, 4}},
    {.Name = "WreckoncarIce1", .Ratings = {3, 3, 4, 4}},
    {.Name = "WreckoncarIce2", .Ratings = {3, 3, 4, 4}},
    {.Name = "WreckoncarIce3", .Ratings = {3, 3, 4, 4}, .RewardOf = 6},
    {.Name = "WreckoncarIce4", .Ratings = {3, 3, 4, 4}},
    {.Name = "WreckonCarRocket", .Ratings = {3, 3, 4, 4}},
    {.Name = "WreckonCarLimo", .Ratings = {3, 3, 4, 4}, .Paints = 3},
    {.Name = "WreckonCarAmbu", .Ratings = {3, 3, 4, 4}},
    {.Name = "WreckonCarCap", .Ratings = {3, 3, 4, 4}, .Paints = 2},
    {.Name = "WreckonCarTank", .Ratings = {3, 3, 4, 4}, .RewardOf = 4},
    {.Name = "WreckonCarTractor", .Ratings = {3, 3, 4, 4}, .Paints = 2, .RewardOf = 5},
    {.Name = "WreckonCarGator", .Ratings = {3, 3, 4, 4}},
    {.Name = "WreckonCar48G_Vox", .Ratings = {3, 3, 4, 4}},
    {.Name = "WreckonCarIcecreamtruck", .Ratings = {3, 3, 4, 4}},
    {.Name = "WreckonCarPickup", .Ratings = {3, 3, 4, 4}, .Paints = 2},
};

struct DriverRow {
  const char* Model;
  int Outfits = 1;
  /// Where it differs from the number of outfits in the shop.
  std::optional<int> SkinCount;
  bool Owned = false;
  /// The chapter that must be completed to unlock it, or 0.
  int RewardOf = 0;
  /// Whether the player can choose it.
  bool Listed = true;
};

// Row order matters: the first listed row becomes the selected driver, and Progress.DAT stores the
// listed drivers by position, so moving or inserting a row gives saved records to other drivers.
constexpr DriverRow Drivers[] = {
    {.Model = "Player10", .Outfits = 4, .Owned = true},
    {.Model = "Player03", .Outfits = 4, .Owned = true},
    {.Model = "Player05"},
    {.Model = "Player11"},
    {.Model = "Player12", .Outfits = 4, .Owned = true},
    {.Model = "Player17", .Outfits = 2},
    {.Model = "Player18"},
    {.Model = "Player22", .Outfits = 4, .Owned = true, .RewardOf = 1},
    {.Model = "Player23"},
    {.Model = "Player24"},
    {.Model = "Player25", .Outfits = 2},
    {.Model = "Player26"},
    {.Model = "Player29"},
    {.Model = "Player30", .Outfits = 2},
    {.Model = "Player31", .Outfits = 2},
    {.Model = "Player32", .Outfits = 2},
    {.Model = "Player33"},
    {.Model = "Player34"},
    {.Model = "Player35", .RewardOf = 7},
    {.Model = "FrogWife", .Listed = false},
    {.Model = "GoatDude", .SkinCount = 2, .Listed = false},
};

/// A car or driver with a full set of paints comes with half of them; the packs sell the others.
void AddPaints(GarageItem& item, const std::string& suffix, int count) {
  constexpr int fullSet = 4;
  // A count of 4 includes 2: with the suffix _C, _C1 and _C2 come with the car, _C3 and _C4 do
  // not. A count of 2 or 3 is no full set, so all of it is included.
  const int included = count == fullSet ? fullSet / 2 : count;
  for (int index = 0; index < count; ++index) {
    item.AddPaint(suffix + std::to_string(index + 1), index, false, index < included);
  }
}

}  // namespace

void AddCars(Content& content) {
  for (const CarRow& row : Cars) {
    // The address of this element is handed to MuscleCar below, so AllCars must keep its elements
    // in place as it grows.
    Car& car = content.AllCars.emplace_back(content.Env, row.Name);
    car.Handling = row.Ratings[0];
    car.Acceleration = row.Ratings[1];
    car.Speed = row.Ratings[2];
    car.Strength = row.Ratings[3];
    car.Bought = row.Owned;
    // Independent of Bought: WreckonCar51 is owned and also the reward of chapter 2, so it starts
    // bought but not available.
    car.Available = row.RewardOf == 0;
    car.ShopPriceCoins = row.Price;
    car.AddTuning({.Title = "Default", .Name = "pc.xml"});
    AddPaints(car, "_C", row.Paints);
    content.MuscleCar.AddCar(&car, row.RewardOf);
    content.MuscleCar.AddUnrestrictedCar(&car);
  }
}

void AddDrivers(Content& content) {
  for (const DriverRow& row : Drivers) {
    // GoatDude passes a skin count of 2 although it has one outfit; FrogWife, with no count of its
    // own, passes 1.
    Character& driver = content.AllCharacters.emplace_back(
        content.Env, row.Model, row.SkinCount.value_or(row.Outfits), row.Owned, row.RewardOf);
    driver.Available = row.RewardOf == 0;
    AddPaints(driver, "", row.Outfits);
    if (row.Listed) {
      content.Characters.push_back(&driver);
    }
  }
  // Needs at least one listed driver, as front() on an empty list is undefined.
  content.SelectedCharacter = content.Characters.front();
}

}  // namespace content
