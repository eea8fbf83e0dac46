/*
 * Builds the roster of AI players from a table of 42 rows. For each row MakeAIRoster creates a
 * player with one of the drivers, sets the skill and adds seven cars: the player's own and then
 * one for each fleet class. Drivers, cars and classes are looked up by name in the content, so
 * they must have been added before. A driver can return under further player names: driver 1
 * serves both AIPlayer01 and AIPlayer21.
 */
#include <fmt/core.h>

#include <array>

#include "game/content/AIPlayer.h"
#include "game/content/Content.h"

namespace content {
namespace {

/// The classes in which every opponent has a car.
constexpr std::array FleetClasses{"StuntCar", "BattleCar",  "MonstertruckCar",
                                  "SpeedCar", "OffroadCar", "SpecialCar"};
/// The fleet's paint number runs from 1 to this and starts again, down the roster.
constexpr int FleetPaints = 5;

/// Drivers and cars go by the numbers in their names.
struct OpponentRow {
  int Driver;
  double Skill;
  // No row names a class from FleetClasses here, so each opponent ends up with one car in each of
  // seven classes.
  const char* OwnClass;
  int OwnCar;
  int OwnPaint;
  // Car numbers in the order of FleetClasses, so Fleet[0] is the StuntCar. A class added there
  // without a number in the rows leaves 0, which looks up "WreckonCar00".
  std::array<int, FleetClasses.size()> Fleet;
};

constexpr OpponentRow Opponents[] = {
    {1, 1.0, "TunerCar", 6, 1, {18, 28, 32, 15, 24, 36}},
    {2, 0.9, "SportsCar", 11, 2, {18, 28, 32, 15, 24, 36}},
    {3, 0.9, "TunerCar", 7, 3, {18, 28, 32, 15, 24, 36}},
    {4, 0.8, "MuscleCar", 1, 4, {18, 28, 32, 15, 24, 36}},
    {5, 0.7, "MuscleCar", 2, 5, {18, 28, 32, 15, 24, 36}},
    {6, 0.8, "MuscleCar", 3, 1, {19, 29, 33, 16, 25, 37}},
    {7, 0.9, "SportsCar", 12, 2, {19, 29, 33, 16, 25, 37}},
    {8, 0.9, "SportsCar", 13, 3, {19, 29, 33, 16, 25, 37}},
    {9, 1.0, "SportsCar", 14, 4, {19, 29, 33, 16, 25, 37}},
    {10, 0.9, "TunerCar", 8, 5, {19, 29, 33, 16, 25, 37}},
    {11, 0.9, "TunerCar", 9, 1, {18, 30, 34, 17, 26, 38}},
    {12, 0.8, "MuscleCar", 4, 2, {18, 30, 34, 17, 26, 38}},
    {13, 1.0, "TunerCar", 10, 3, {18, 30, 34, 17, 26, 38}},
    {14, 0.7, "MuscleCar", 5, 4, {18, 30, 34, 17, 26, 38}},
    {15, 0.6, "MuscleCar", 43, 5, {18, 30, 34, 17, 26, 38}},
    {16, 0.7, "MuscleCar", 45, 1, {19, 31, 35, 41, 27, 39}},
    {17, 0.8, "ClassicCar", 46, 2, {19, 31, 35, 41, 27, 39}},
    {18, 0.9, "ClassicCar", 47, 3, {19, 31, 35, 41, 27, 39}},
    {19, 1.0, "SportsCar", 42, 4, {19, 31, 35, 41, 27, 39}},
    {20, 0.9, "ClassicCar", 48, 5, {19, 31, 35, 41, 27, 39}},
    {1, 0.6, "ClassicCar", 49, 1, {18, 44, 32, 41, 24, 40}},
    {2, 0.7, "ClassicCar", 50, 2, {18, 44, 32, 41, 24, 40}},
    {3, 0.8, "ClassicCar", 51, 3, {18, 44, 32, 41, 24, 40}},
    {4, 0.9, "MuscleCar", 1, 4, {18, 44, 32, 41, 24, 40}},
    {5, 0.9, "MuscleCar", 2, 5, {18, 44, 32, 41, 24, 40}},
    {6, 1.0, "TunerCar", 8, 1, {19, 28, 33, 16, 25, 36}},
    {7, 0.9, "SportsCar", 12, 2, {19, 28, 33, 16, 25, 36}},
    {8, 0.8, "TunerCar", 9, 3, {19, 28, 33, 16, 25, 36}},
    {9, 0.7, "ClassicCar", 47, 4, {19, 28, 33, 16, 25, 36}},
    {10, 0.8, "ClassicCar", 46, 5, {19, 28, 33, 16, 25, 36}},
    {11, 0.9, "MuscleCar", 5, 1, {18, 29, 34, 17, 26, 37}},
    {12, 1.0, "SportsCar", 42, 2, {18, 29, 34, 17, 26, 37}},
    {13, 0.9, "MuscleCar", 43, 3, {18, 29, 34, 17, 26, 37}},
    {14, 0.9, "MuscleCar", 43, 4, {18, 29, 34, 17, 26, 37}},
    {15, 0.8, "MuscleCar", 43, 5, {18, 29, 34, 17, 26, 37}},
    {16, 0.8, "SportsCar", 42, 1, {19, 30, 35, 41, 27, 38}},
    {17, 0.7, "SportsCar", 42, 2, {19, 30, 35, 41, 27, 38}},
    {18, 0.6, "ClassicCar", 48, 3, {19, 30, 35, 41, 27, 38}},
    {19, 0.7, "ClassicCar", 49, 4, {19, 31, 35, 41, 27, 40}},
    {20, 0.8, "MuscleCar", 45, 5, {19, 31, 35, 41, 27, 40}},
    {7, 0.9, "ClassicCar", 50, 1, {18, 44, 32, 15, 24, 40}},
    {14, 1.0, "SportsCar", 11, 5, {18, 31, 34, 15, 24, 40}},
};

}  // namespace

std::vector<AIPlayer> MakeAIRoster(Content& content) {
  std::vector<AIPlayer> roster;
  for (const OpponentRow& row : Opponents) {
    // Taken before the new player is added, so it counts from 0: the first row has position 0 and
    // the name AIPlayer01.
    const int position = static_cast<int>(roster.size());
    // The reference holds only until the next emplace_back, which may move the players, so it must
    // not be kept beyond this pass.
    AIPlayer& player = roster.emplace_back(fmt::format("AIPlayer{:02}", position + 1),
                                           content.FindCharacter(fmt::format("Player{:02}", row.Driver)));
    const auto addCar = [&](const char* className, int car, int paint) {
      player.AddCar(content.FindCarClass(className), content.FindCar(fmt::format("WreckonCar{:02}", car)),
                    paint);
    };
    player.SetSkill(row.Skill);
    addCar(row.OwnClass, row.OwnCar, row.OwnPaint);
    for (std::size_t index = 0; index < FleetClasses.size(); ++index) {
      // Position 4 gives paint 5, and position 5 starts again at 1. The row's place decides, not
      // OwnPaint: the last row, at position 41, has OwnPaint 5 but fleet paint 2.
      addCar(FleetClasses[index], row.Fleet[index], position % FleetPaints + 1);
    }
  }
  return roster;
}

}  // namespace content
