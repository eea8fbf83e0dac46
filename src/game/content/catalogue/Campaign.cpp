/*
 * Builds the stunt campaign from the Stunts table. AddCampaign sets the mode's options and creates
 * all chapters, then AddStunt turns each row into a stunt with an Unlock callback. These callbacks
 * carry the progress: one opens the next stunt, and that of the last stunt in chapters 1 to 7
 * completes the chapter and unlocks a car or driver. They hold references to the content, mode,
 * chapter and row, so all of these must outlive the callbacks and stay at their addresses.
 */
#include <fmt/core.h>

#include <array>
#include <optional>

#include "game/content/Content.h"
#include "game/content/catalogue/Catalogue.h"
#include "game/core/Lists.h"

namespace content {
namespace {

/// Chapter 0 is the hidden tutorial. The chapters after the free ones come with theme packages.
constexpr int LastChapter = 7;
constexpr int LastFreeChapter = 2;

// In each chapter Opens names the next row, so play follows the rows and not the numbers in the
// names: Stunt14 opens Stunt16, which opens Stunt12.
struct StuntRow {
  int Chapter;
  const char* Name;
  // Available from the start, even in a chapter that is not bought yet. A chapter needs at least
  // one such stunt, since the rest are opened by wins inside it.
  bool Open = false;
  /// Bronze, silver and gold.
  std::array<int, 3> Goals;
  /// The stunt that a win opens.
  const char* Opens = nullptr;
  // Set for Stunt43 and for all of chapter 7; the other rows leave WorldGravity empty.
  std::optional<double> Gravity;
  /// The car or driver that a win unlocks. A stunt with a reward completes its chapter.
  const char* Reward = nullptr;
};

// clang-format off
constexpr StuntRow Stunts[] = {
    {.Chapter = 0, .Name = "StuntTutorial", .Open = true, .Goals = {500, 1000, 1500}},

    {.Chapter = 1, .Name = "Stunt11", .Open = true, .Goals = {1500, 2000, 4000}, .Opens = "Stunt13"},
    {.Chapter = 1, .Name = "Stunt13", .Goals = {2000, 3000, 5500}, .Opens = "Stunt14"},
    {.Chapter = 1, .Name = "Stunt14", .Goals = {3000, 6000, 9000}, .Opens = "Stunt16"},
    {.Chapter = 1, .Name = "Stunt16", .Goals = {2500, 3500, 5000}, .Opens = "Stunt12"},
    {.Chapter = 1, .Name = "Stunt12", .Goals = {1500, 2000, 3000}, .Opens = "Stunt15"},
    {.Chapter = 1, .Name = "Stunt15", .Goals = {1500, 2500, 4000}, .Reward = "Player22"},

    {.Chapter = 2, .Name = "Stunt24", .Open = true, .Goals = {1500, 2500, 3500}, .Opens = "Stunt22"},
    {.Chapter = 2, .Name = "Stunt22", .Goals = {2500, 3500, 5000}, .Opens = "Stunt23"},
    {.Chapter = 2, .Name = "Stunt23", .Goals = {1300, 1800, 3000}, .Opens = "Stunt21"},
    {.Chapter = 2, .Name = "Stunt21", .Goals = {2500, 3500, 5000}, .Opens = "Stunt25"},
    {.Chapter = 2, .Name = "Stunt25", .Goals = {2500, 3500, 5000}, .Opens = "Stunt26"},
    {.Chapter = 2, .Name = "Stunt26", .Goals = {4000, 6000, 8000}, .Reward = "WreckonCar51"},

    {.Chapter = 3, .Name = "Stunt31", .Open = true, .Goals = {3000, 3500, 4000}, .Opens = "Stunt32"},
    {.Chapter = 3, .Name = "Stunt32", .Goals = {2500, 3000, 5500}, .Opens = "Stunt33"},
    {.Chapter = 3, .Name = "Stunt33", .Goals = {1500, 3000, 4500}, .Opens = "Stunt34"},
    {.Chapter = 3, .Name = "Stunt34", .Goals = {2000, 4000, 6000}, .Opens = "Stunt35"},
    {.Chapter = 3, .Name = "Stunt35", .Goals = {1500, 3000, 4000}, .Opens = "Stunt36"},
    {.Chapter = 3, .Name = "Stunt36", .Goals = {3000, 5000, 7000}, .Reward = "WreckonCarAmbu"},

    {.Chapter = 4, .Name = "Stunt44", .Open = true, .Goals = {2000, 5000, 7000}, .Opens = "Stunt42"},
    {.Chapter = 4, .Name = "Stunt42", .Goals = {3000, 4000, 5000}, .Opens = "Stunt43"},
    {.Chapter = 4, .Name = "Stunt43", .Goals = {1000, 2500, 4000}, .Opens = "Stunt45", .Gravity = 50},
    {.Chapter = 4, .Name = "Stunt45", .Goals = {2000, 4000, 8000}, .Opens = "Stunt46"},
    {.Chapter = 4, .Name = "Stunt46", .Open = true, .Goals = {4000, 5500, 7000}, .Opens = "Stunt41"},
    {.Chapter = 4, .Name = "Stunt41", .Goals = {6000, 7000, 8500}, .Reward = "WreckonCarTank"},

    {.Chapter = 5, .Name = "Stunt51", .Open = true, .Goals = {1500, 2000, 2500}, .Opens = "Stunt52"},
    {.Chapter = 5, .Name = "Stunt52", .Goals = {2000, 3500, 5000}, .Opens = "Stunt53"},
    {.Chapter = 5, .Name = "Stunt53", .Goals = {4000, 6000, 8000}, .Opens = "Stunt54"},
    {.Chapter = 5, .Name = "Stunt54", .Goals = {1500, 2000, 3000}, .Opens = "Stunt55"},
    {.Chapter = 5, .Name = "Stunt55", .Goals = {5000, 7000, 9000}, .Opens = "Stunt56"},
    {.Chapter = 5, .Name = "Stunt56", .Goals = {2000, 4000, 6000}, .Reward = "WreckonCarTractor"},

    {.Chapter = 6, .Name = "Stunt61", .Open = true, .Goals = {2000, 3000, 5500}, .Opens = "Stunt62"},
    {.Chapter = 6, .Name = "Stunt62", .Goals = {2000, 3000, 4000}, .Opens = "Stunt63"},
    {.Chapter = 6, .Name = "Stunt63", .Goals = {3000, 5000, 15000}, .Opens = "Stunt64"},
    {.Chapter = 6, .Name = "Stunt64", .Goals = {2000, 4500, 6000}, .Opens = "Stunt65"},
    {.Chapter = 6, .Name = "Stunt65", .Goals = {3500, 5500, 7500}, .Opens = "Stunt66"},
    {.Chapter = 6, .Name = "Stunt66", .Goals = {3000, 5000, 6500}, .Reward = "WreckoncarIce3"},

    {.Chapter = 7, .Name = "Stunt71", .Open = true, .Goals = {1800, 3000, 4000}, .Opens = "Stunt72", .Gravity = 50},
    {.Chapter = 7, .Name = "Stunt72", .Goals = {1800, 3000, 4000}, .Opens = "Stunt73", .Gravity = 80},
    {.Chapter = 7, .Name = "Stunt73", .Goals = {2000, 3500, 5000}, .Opens = "Stunt74", .Gravity = 50},
    {.Chapter = 7, .Name = "Stunt74", .Goals = {3000, 5000, 7000}, .Opens = "Stunt75", .Gravity = 50},
    {.Chapter = 7, .Name = "Stunt75", .Goals = {2000, 3000, 4000}, .Opens = "Stunt76", .Gravity = 50},
    {.Chapter = 7, .Name = "Stunt76", .Goals = {3000, 4000, 6000}, .Gravity = 50, .Reward = "Player35"},
};
// clang-format on

void CompleteChapter(const Environment& environment, Chapter& chapter, int number) {
  // A chapter completed earlier queues no second popup.
  if (chapter.Completed) {
    return;
  }
  chapter.Completed = true;
  const std::string text = environment.Translate(fmt::format("Chapter{}_Completed", number));
  // Compares the translated texts, so two chapters with the same wording share one waiting popup.
  if (!core::contains(environment.UnlockPopups, text)) {
    environment.UnlockPopups.push_back(text);
  }
}

GarageItem* FindCarOrDriver(Content& content, std::string_view name) {
  // Cars are tried first, so a name shared by a car and a driver would give the car.
  if (Car* car = content.FindCar(name)) {
    return car;
  }
  return content.FindCharacter(name);
}

void AddStunt(Content& content, GameMode& mode, const StuntRow& row) {
  // Dereferenced unchecked, so the chapter must have been created before its rows are added.
  Chapter& chapter = *mode.GetChapter(row.Chapter);
  // Looked up while the catalogue is built, so cars and drivers must exist already. A name that
  // finds nothing leaves null, and the callback then neither unlocks anything nor completes the
  // chapter.
  GarageItem* reward = row.Reward ? FindCarOrDriver(content, row.Reward) : nullptr;

  Mission& stunt = chapter.AddRace(row.Name);
  stunt.Available = row.Open;
  stunt.GoalScores.assign(row.Goals.begin(), row.Goals.end());
  stunt.WorldGravity = row.Gravity;
  stunt.UpdateInstructionText(stunt.GetGoalScore());
  // The row lies in the static Stunts table, which lasts as long as the program; a reference to a
  // local copy would dangle.
  stunt.Unlock = [&content, &mode, &chapter, &row, reward] {
    if (row.Opens) {
      mode.UnlockRace(row.Opens);
    }
    // Nothing here remembers an earlier call: CompleteChapter guards itself, but Unlock is called
    // on the reward every time.
    if (reward) {
      CompleteChapter(content.Env, chapter, row.Chapter);
      reward->Unlock();
    }
  };
}

}  // namespace

void AddCampaign(Content& content, GameMode& mode) {
  // Single-entry lists leave nothing to choose. ActivePhysicsSpeed is an index, so 0 selects the
  // one value, "0.84".
  mode.AICount = {"0"};
  mode.LapCount = {"1"};
  mode.AIDifficulty = {"None"};
  mode.PhysicsSpeedValues = {"0.84"};
  mode.ActivePhysicsSpeed = 0;
  mode.RaceUnlockText = "NEW_STUNT_UNLOCKED";
  // The chapters hand out all the rewards there are.
  mode.Won = [] {};
  mode.AddCarClass(content.MuscleCar);

  // Creates STUNT_Chapter0 to STUNT_Chapter7, the upper bound included.
  for (int number = 0; number <= LastChapter; ++number) {
    Chapter& chapter = mode.AddChapter(fmt::format("STUNT_Chapter{}", number));
    // Chapters 0 to 2 start out owned, 3 to 7 do not.
    chapter.Bought = number <= LastFreeChapter;
    chapter.Hidden = number == 0;
  }
  for (const StuntRow& row : Stunts) {
    AddStunt(content, mode, row);
  }
}

}  // namespace content
