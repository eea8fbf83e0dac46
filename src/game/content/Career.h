#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/AIPlayer.h"
#include "game/content/Environment.h"
#include "platform/GameData.h"

namespace content {

class Chapter;
class GameMode;
class Mission;

/// One race of the career.
class CareerRace {
 public:
  explicit CareerRace(Content& content);

  void SetGameMode(content::GameMode& mode) { GameMode = &mode; }
  /// Each looks the name up in what the one before it set.
  void SetChapter(std::string_view name);
  void SetRace(std::string_view name);
  void SetPlayerCar(const Car& car) { PlayerCar = &car; }
  void SetSkin(int skin) { Skin = skin; }
  void SetTuning(int tuning) { Tuning = tuning; }
  void SetCharacter(const content::Character& character) { Character = &character; }
  void SetLapCount(int lapCount) { LapCount = lapCount; }
  void SetDifficulty(double difficulty) { Difficulty = difficulty; }
  void SetAICount(int count) { AICount = count; }
  void SetAICarClasses(std::vector<const CarClass*> classes) { AICarClasses = std::move(classes); }
  void SetAIPlayers(const std::vector<AIPlayer>& players) { AIPlayers = &players; }

  /// First place wins.
  [[nodiscard]] static bool Win(int place, double /*score*/) { return place == 0; }
  /// Hands out the rewards of a win.
  void Won(int place, double score) const;

  int Skin = 0;
  int Tuning = 0;
  /// When null, the player's selected driver races.
  const content::Character* Character;
  int LapCount = 1;
  double Difficulty = 1;
  const std::vector<AIPlayer>* AIPlayers;
  content::GameMode* GameMode = nullptr;
  content::Chapter* Chapter = nullptr;
  Mission* Race = nullptr;
  const Car* PlayerCar = nullptr;
  int AICount = 0;
  std::vector<const CarClass*> AICarClasses;
  std::string GoalText;
  std::string GoalText2;

 private:
  Content* Catalogue;
};

/// The racing career: its opponents, and its races, of which the stunt game has none.
class Career {
 public:
  /// After this many races the career begins again.
  static constexpr int Length = 50;

  Career(Content& content, core::Random& random) : Catalogue(content), Random(random) {}

  /// The opponent of that name, else the first.
  [[nodiscard]] const AIPlayer& FindAIPlayer(std::string_view name) const;
  /// The win test of a career race; a counted win moves on to the next race and saves.
  bool CareerRace_Win(int place, double score, bool testOnly);
  /// Starts the current race. Without one it logs a line, leaves the screen alone and gives false.
  bool StartCareerRace();

  std::vector<AIPlayer> AIPlayers;
  std::vector<CareerRace> CareerRaces;
  /// Counts from 0. Not saved.
  int CurrentCareerRace = 0;

 private:
  [[nodiscard]] const CareerRace* CurrentRace() const;
  [[nodiscard]] std::vector<platform::GameData::Opponent> DrawOpponents(const CareerRace& race) const;

  Content& Catalogue;
  core::Random& Random;
};

}  // namespace content
