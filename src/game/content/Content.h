#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/Car.h"
#include "game/content/Career.h"
#include "game/content/Character.h"
#include "game/content/Counter.h"
#include "game/content/GameMode.h"
#include "game/content/Highscores.h"
#include "game/content/RaceConfig.h"
#include "game/content/ShopUpgradeItem.h"
#include "game/content/TapJoyLib.h"
#include "platform/GameData.h"

namespace platform {
class DriverObject;
}

namespace content {

class Savegame;
class WorldHooks;

struct StuntPlace {
  content::Chapter* Chapter;
  Mission* Stunt;
};

/// The screen that starts a run. Driver select also sets the "Active..." variables; the race overview
/// sends the player's Steam id on the desktop.
enum class RunStarter { CharacterSelect, RaceOverview };

/// Everything there is to drive, throw, win and buy, and the player's progress through it. Nothing in it
/// moves or goes away, so pointers to its cars, drivers, stunts and packages last as long as it does.
class Content {
 public:
  /// Builds the catalogue as a new player finds it and installs the hooks of coins and bowling pins.
  /// `facebookBlock` is not used before the first read or write of the savegame.
  Content(const HostServices& host, core::Random& random, core::SavegameRecord& facebookBlock);
  Content(const platform::Services& host, core::Random& random, core::SavegameRecord& facebookBlock);
  ~Content();

  /// Reads "Progress.DAT". A file that is not wholly good changes nothing, and the player is told.
  void ReadGameSettings();
  /// Replaces "Progress.DAT". Whoever changes something that must last calls it.
  void WriteGameSettings();

  /// The active mode's tip; empty before there is one.
  [[nodiscard]] std::string GetLoadingText() const;
  /// The active mode's chapter and stunt in play; null where there is none.
  [[nodiscard]] Chapter* CurrentChapter() const;
  [[nodiscard]] Mission* CurrentStunt() const;
  /// `GameMode::Win` of the active mode; false without one.
  bool ActiveGameMode_Win(int place, double score, bool testOnly);

  /// Fills `GameData` and `RaceConfig` from the player's choices and counts the start.
  /// Without a current stunt it logs a line, changes nothing and gives false.
  [[nodiscard]] bool SetUpRun(RunStarter starter);
  /// Counts a start for the active mode, its selected car and the selected driver.
  void CountRunStart();

  /// Each gives null or nothing for an unknown name. A driver goes by its `RealName`.
  [[nodiscard]] std::optional<StuntPlace> FindStunt(std::string_view name) const;
  [[nodiscard]] Car* FindCar(std::string_view name);
  [[nodiscard]] CarClass* FindCarClass(std::string_view name) const;
  [[nodiscard]] Character* FindCharacter(std::string_view name);
  [[nodiscard]] ShopPackage* FindPackage(std::string_view name);
  [[nodiscard]] ShopUpgradeItem* FindUpgrade(std::string_view name) const;
  /// Searches `MPGameModes` up to its first empty slot.
  [[nodiscard]] GameMode* FindMPGameMode(std::string_view name) const;

  /// For the console: each counts a win and hands out its unlocks, without saving.
  void UnlockSelectedRace();
  void UnlockSelectedChapter();
  void UnlockSelectedGameMode();
  void UnlockAll() { UnlockSelectedGameMode(); }

  /// Translated unlock messages, oldest first, waiting for the results screen.
  std::deque<std::string> UnlockPopups;
  const Environment Env;

  /// The owners of what the lists below point to.
  std::deque<Car> AllCars;
  std::deque<Character> AllCharacters;
  std::deque<ShopPackage> AllPackages;

  CarClass MuscleCar;
  std::vector<CarClass*> CarClasses{&MuscleCar};
  /// The drivers that the player can choose.
  std::vector<Character*> Characters;
  /// Always one of `Characters`.
  Character* SelectedCharacter = nullptr;

  GameMode Hurlbolt;
  GameMode Story;
  /// A mode's slot is its game type; the first two are empty.
  std::array<GameMode*, 3> GameModes{nullptr, nullptr, &Hurlbolt};
  std::array<std::unique_ptr<GameMode>, 3> MPGameModes;
  /// Null until the player enters single play.
  GameMode* ActiveGameMode = nullptr;
  content::RaceConfig RaceConfig;
  platform::GameData GameData;
  Highscores Scores;

  TapJoyLib TapJoy;
  /// Never sold whole: their `Vehicles` and `Characters` are the ones sold singly.
  ShopPackage Shop_Cars;
  ShopPackage Shop_Characters;
  ShopUpgradeItem ExtraHop;
  ShopUpgradeItem CoinMultiplier;
  std::vector<ShopUpgradeItem*> ShopUpgradeItems{&ExtraHop, &CoinMultiplier};

  content::Career Career;

  /// Filled in by the program: leaves the menus and loads a run, for the career.
  std::function<void(const platform::GameData&)> StartRun;
  /// Filled in by the program: the driver in seat 0 of the local player's car, while a run has one.
  std::function<platform::Handle<platform::DriverObject>()> LocalDriver;

 private:
  std::unique_ptr<Savegame> Progress;
  std::shared_ptr<WorldHooks> Hooks;
};

}  // namespace content
