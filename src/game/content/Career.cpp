/*
 * Runs the career: it picks the current race by index, turns its settings into the data of a run
 * and starts that run. StartCareerRace fills the catalogue's GameData and RaceConfig and binds
 * CareerRace_Win as the win test, which is how a result finds its way back here. A win that is not
 * just a test then raises the index that the next start uses.
 */
#include "game/content/Career.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "game/content/Content.h"
#include "game/core/Lists.h"
#include "game/core/Random.h"
#include "platform/SteamBridge.h"

namespace content {

// Points at the roster vector itself, so opponents put into it later are seen too. If the driver
// is not found, Character stays null and the player's selected driver is used.
CareerRace::CareerRace(Content& content)
    : Character(content.FindCharacter("Player01")),
      AIPlayers(&content.Career.AIPlayers),
      Catalogue(&content) {}

void CareerRace::SetChapter(std::string_view name) {
  Chapter = GameMode ? GameMode->FindChapter(name) : nullptr;
}

void CareerRace::SetRace(std::string_view name) { Race = Chapter ? Chapter->FindRace(name) : nullptr; }

void CareerRace::Won(int /*place*/, double /*score*/) const {
  Catalogue->Env.Host.Steam.SetAchievement("CONQUERER");
  // AddCar ignores a missing car and one already listed, so winning again neither adds nor
  // announces it twice.
  if (CarClass* classics = Catalogue->FindCarClass("ClassicCar")) {
    classics->AddCar(Catalogue->FindCar("WreckonCar51"));
  }
}

const AIPlayer& Career::FindAIPlayer(std::string_view name) const {
  const auto found = std::ranges::find(AIPlayers, name, &AIPlayer::Name);
  // An unknown name needs a roster that is not empty, since the first entry is returned.
  return found != AIPlayers.end() ? *found : AIPlayers.front();
}

bool Career::CareerRace_Win(int place, double score, bool testOnly) {
  const CareerRace* race = CurrentRace();
  if (!race || !CareerRace::Win(place, score)) {
    return false;
  }
  // The reward comes before the save, so a car it adds is already in its class when the settings
  // are written.
  race->Won(place, score);
  if (!testOnly) {
    Raise(CurrentCareerRace);
    Catalogue.WriteGameSettings();
  }
  return true;
}

bool Career::StartCareerRace() {
  // The only place where the index wraps: 50 becomes 0. An index of -1 is left alone and fails the
  // check below.
  if (CurrentCareerRace >= Length) {
    CurrentCareerRace = 0;
  }
  const CareerRace* race = CurrentRace();
  // All checks come before the active mode, the setup and the counters are touched. Race is only
  // looked up through Chapter, and Chapter through GameMode, so with the setters called in that
  // order a race implies the other two.
  if (!race || !race->Race || !race->PlayerCar || !race->PlayerCar->GetTuning(race->Tuning)) {
    Catalogue.Env.Log(fmt::format("^1There is no career race to start at position {}", CurrentCareerRace));
    return false;
  }

  GameMode& mode = *race->GameMode;
  // The active mode, chapter and race must be in place before CountRunStart, which counts for the
  // active mode.
  Catalogue.ActiveGameMode = &mode;
  mode.ActiveChapter = race->Chapter;
  race->Chapter->ActiveRace = race->Race;
  Catalogue.CountRunStart();

  const platform::SteamBridge& steam = Catalogue.Env.Host.Steam;
  platform::GameData& setup = Catalogue.GameData;
  // Assigning a whole new value returns every field not named here to its default, so nothing of
  // an earlier run is left over.
  setup = {
      .ID = steam.OwnId(),
      .Name = steam.UserName(steam.OwnId()),
      .GameType = core::IndexInTable(Catalogue.GameModes, &mode),
      .Track = race->Race->Name,
      .LapCount = std::to_string(race->LapCount),
      .PhysicsSpeed = OptionAt(Catalogue.Story.PhysicsSpeedValues, Catalogue.Story.ActivePhysicsSpeed),
      .BoostHealing = true,
      .DamageMultiplier = 1,
      .Car = race->PlayerCar->Name,
      .Skin = race->Skin,
      .Tuning = race->PlayerCar->GetTuning(race->Tuning)->Name,
      .Character = (race->Character ? race->Character : Catalogue.SelectedCharacter)->Name,
      .AI = DrawOpponents(*race),
  };
  // Taken from the opponents really drawn, which can be fewer than the race asks for.
  setup.AICount = static_cast<int>(setup.AI.size());

  RaceConfig& config = Catalogue.RaceConfig;
  config.LapCount = setup.LapCount;
  // The bound function keeps a pointer to this career, which must outlive the configuration.
  config.Win = std::bind_front(&Career::CareerRace_Win, this);
  config.Career = true;
  config.MP = false;
  config.GoalText = race->GoalText;
  config.GoalText2 = race->GoalText2;

  Catalogue.StartRun(setup);
  return true;
}

const CareerRace* Career::CurrentRace() const {
  const bool exists = CurrentCareerRace >= 0 && CurrentCareerRace < std::ssize(CareerRaces);
  return exists ? &CareerRaces[CurrentCareerRace] : nullptr;
}

std::vector<platform::GameData::Opponent> Career::DrawOpponents(const CareerRace& race) const {
  // First gathers each opponent that has a car in the allowed classes, with the car already
  // chosen. Difficulty is a product: a race at 2 and a skill of 0.5 give 1.
  std::vector<platform::GameData::Opponent> pool;
  for (const AIPlayer& player : *race.AIPlayers) {
    if (const auto car = player.GetCar(race.AICarClasses, Random)) {
      pool.push_back({
          .Name = Catalogue.Env.Translate(player.Name),
          .Character = (player.Character ? player.Character : Catalogue.Characters.front())->Name,
          .Car = car->Name,
          .Skin = car->Skin,
          .Difficulty = race.Difficulty * player.Skill,
      });
    }
  }

  std::vector<platform::GameData::Opponent> drawn;
  // Removing each pick keeps an opponent from racing twice. If 6 are wanted and the pool holds 4,
  // all 4 race.
  while (std::ssize(drawn) < race.AICount && !pool.empty()) {
    Catalogue.Env.Log(fmt::format("{}/{}", drawn.size(), race.AICount));
    const auto pick = pool.begin() + static_cast<std::ptrdiff_t>(Random.Index(pool.size()));
    // Copied before the erase, which invalidates the iterator.
    drawn.push_back(*pick);
    pool.erase(pick);
  }
  return drawn;
}

}  // namespace content
