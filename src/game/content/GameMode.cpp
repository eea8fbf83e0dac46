/*
 * Keeps one mode's lists and selections and works out what a finished run changes. Car classes and
 * packages are borrowed pointers that must outlive the mode, while chapters are owned here and
 * listed again in `Chapters`. A result enters through `Win`, reaches the active chapter's active
 * stunt, then the unlock callbacks, and last `Save`. Win and loss totals are not stored but summed
 * from the chapters on each call.
 */
#include "game/content/GameMode.h"

#include <algorithm>
#include <utility>

#include "game/content/Counter.h"
#include "game/content/Lookup.h"
#include "game/content/savegame/Fields.h"
#include "game/core/Arithmetic.h"
#include "game/core/Lists.h"
#include "game/core/Text.h"

namespace content {
namespace {

// Filters before it counts: if `ForSale` leaves out just the first of three packages, the third
// has position 1, not 2. The result is therefore an index into the list that `ForSale` gives, and
// it goes stale once that list changes.
std::optional<int> PositionForSale(const std::vector<ShopPackage*>& packages, auto holds) {
  const std::vector<ShopPackage*> offered = ForSale(packages);
  const auto found = std::ranges::find_if(offered, holds);
  if (found == offered.end()) {
    return std::nullopt;
  }
  return static_cast<int>(found - offered.begin());
}

// Calling an empty `std::function` throws, so an action that was never set becomes a log line
// instead.
void RunOrLog(const Environment& environment, const std::function<void()>& action, std::string_view line) {
  if (action) {
    action();
  } else {
    environment.Log(line);
  }
}

}  // namespace

// `LoadingText` is translated here once, while `Title` and `Description` stay keys. It goes
// through the parameter because `Env` is declared later and is not yet bound at that point. The
// environment is kept by reference and must outlive the mode.
GameMode::GameMode(const Environment& environment, const std::string& name, std::function<void()> save)
    : Name(name),
      Title("menu_gametype_title_" + name),
      Description("menu_gametype_description_" + name),
      LoadingText(environment.Translate("LoadingTips" + name)),
      Env(environment),
      Save(std::move(save)) {}

void GameMode::PrintCarClasses() const {
  for (const CarClass* carClass : CarClasses) {
    Env.Log(carClass->Name + " " + carClass->Title);
  }
}

void GameMode::PrintCars() const {
  constexpr std::string_view rule = "******";
  for (const CarClass* carClass : CarClasses) {
    Env.Log(carClass->Name);
    Env.Log(rule);
    for (const Car* car : carClass->Cars) {
      Env.Log(car->Name);
    }
    Env.Log(rule);
  }
}

// The position wraps: with 3 lap options, 3 gives the first and -1 the last. Without options the
// text is empty.
std::string GameMode::GetLapCount() const { return OptionAt(LapCount, ActiveLapCount); }

void GameMode::AddCarClass(CarClass& carClass) {
  // A class that is already listed keeps its selection and is not announced a second time.
  if (core::TableContains(CarClasses, &carClass)) {
    return;
  }
  Env.UnlockPopups.push_back(core::FormatText(Env.Translate("Class_unlock_4all"),
                                              {Env.Translate(carClass.Title), Env.Translate(Title)}));
  CarClasses.push_back(&carClass);
  // Each push to `CarClasses` needs this one beside it, because `GetClassSelection` uses one index
  // for both lists. The unrestricted cars step in when the class has no others; if both lists are
  // empty, the selected car is null.
  CarClassSelection.push_back(
      {EntryAt(carClass.Cars.empty() ? carClass.UnrestrictedCars : carClass.Cars, 0)});
  if (!SelectedClass) {
    SelectedClass = &carClass;
  }
}

ClassSelection& GameMode::GetClassSelection() {
  return CarClassSelection.at(core::IndexInTable(CarClasses, SelectedClass));
}

Car* GameMode::GetSelectedCar() { return GetClassSelection().Car; }

void GameMode::SetSelectedCar(Car* car) { GetClassSelection().Car = car; }

// Needs a selected car. Looking up a car without a paint counter adds one at 0, which is why this
// getter cannot be const.
int GameMode::GetSelectedSkin() { return GetClassSelection().Skin[GetSelectedCar()->Name]; }

const Tuning& GameMode::GetSelectedTuning() {
  const std::vector<Tuning>& tunings = GetSelectedCar()->Tunings;
  // The stored counter may run past the end, as it is reduced to the car's number of tunings only
  // here. The car needs at least one tuning.
  return tunings[core::Mod(GetClassSelection().Tuning, tunings.size())];
}

ShopPackage& GameMode::AddBundle(ShopPackage& package) { return *Bundles.emplace_back(&package); }

ShopPackage& GameMode::AddPackage(ShopPackage& package) { return *Packages.emplace_back(&package); }

ShopPackage& GameMode::AddPaintPackage(ShopPackage& package) { return *PaintPackages.emplace_back(&package); }

ShopPackage& GameMode::AddSkinPackage(ShopPackage& package) { return *SkinPackages.emplace_back(&package); }

ShopPackage* GameMode::GetPackage(const Chapter& chapter) const {
  const std::optional<int> position = GetPackageIndex(chapter);
  // The position counts only packages for sale, so the same filter is applied again; indexing
  // `Packages` directly could give a different one.
  return position ? ForSale(Packages)[*position] : nullptr;
}

std::optional<int> GameMode::GetPackageIndex(const Chapter& chapter) const {
  return PositionForSale(Packages, [&](const ShopPackage* package) { return package->Holds(chapter); });
}

std::optional<int> GameMode::GetPackageIndex(const GarageItem& carOrDriver) const {
  return PositionForSale(Packages, [&](const ShopPackage* package) { return package->Holds(carOrDriver); });
}

std::optional<int> GameMode::GetPaintPackageIndex(const GarageItem& carOrDriver, int paintIndex) const {
  return PositionForSale(PaintPackages,
                         [&](const ShopPackage* pack) { return pack->HoldsPaint(carOrDriver, paintIndex); });
}

Chapter& GameMode::AddChapter(const std::string& name) {
  // Each chapter has its own allocation, so the pointers in `Chapters` and `ActiveChapter` stay
  // valid when the owning vector grows.
  Chapter& chapter = *OwnedChapters.emplace_back(std::make_unique<Chapter>(Env, name));
  Chapters.push_back(&chapter);
  if (!ActiveChapter) {
    ActiveChapter = &chapter;
  }
  return chapter;
}

Chapter* GameMode::GetChapter(int index) const { return EntryAt(Chapters, index); }

Chapter* GameMode::FindChapter(std::string_view name) const { return EntryNamedOrFirst(Chapters, name); }

Mission* GameMode::CurrentStunt() const { return ActiveChapter ? ActiveChapter->ActiveRace : nullptr; }

void GameMode::LoadTextures() { std::ranges::for_each(Chapters, &Chapter::LoadTextures); }

void GameMode::UnloadTextures() { std::ranges::for_each(Chapters, &Chapter::UnloadTextures); }

void GameMode::UnlockRace(std::string_view name) {
  for (Chapter* chapter : Chapters) {
    if (chapter->UnlockRace(*this, name)) {
      return;
    }
  }
}

bool GameMode::Win(int place, double score, bool testOnly) {
  Env.Log(testOnly ? "true" : "false");
  Mission* race = CurrentStunt();
  if (!race) {
    Env.Log("^1There is no current stunt to record the run on");
    return false;
  }

  const bool won = race->Won(place, score);
  if (!testOnly) {
    Env.Log(won ? "IncreaseWin" : "IncreaseLose");
    Raise(won ? race->WinCount : race->LoseCount);
  }
  // Places improve downwards, from a starting value of 99, and scores upwards. Both records also
  // take in lost and test runs, as this comes before the branch on `won`.
  race->HighestPos = std::min(race->HighestPos, place);
  race->HighestScore = std::max(race->HighestScore, score);

  // A loss leaves without calling `Save`, so its count stays in memory until a later save.
  if (!won) {
    if (race->Lose) {
      race->Lose();
    }
    return false;
  }
  RunOrLog(Env, race->Unlock, "Race won: No unlock defined!");
  if (std::ranges::all_of(Chapters, &Chapter::Won)) {
    RunOrLog(Env, Won, "GameMode won: No unlock defined!");
  }
  // Comes last so that whatever the two callbacks changed is part of the saved progress.
  Save();
  return true;
}

int GameMode::GetUniqueWinCount() const { return Total(Chapters, &Chapter::GetUniqueWinCount); }

int GameMode::GetWinCount() const { return Total(Chapters, &Chapter::GetWinCount); }

int GameMode::GetLoseCount() const { return Total(Chapters, &Chapter::GetLoseCount); }

// The four package lists and then the chapters form the layout of the savegame. `Write` has to
// keep the same order, or values end up in the wrong records.
void GameMode::Read(platform::TypedReader& file) {
  for (const auto* list : {&Bundles, &Packages, &PaintPackages, &SkinPackages}) {
    ReadList(file, *list);
  }
  ReadWholeList(file, Chapters);
}

void GameMode::Write(platform::TypedWriter& file) const {
  for (const auto* list : {&Bundles, &Packages, &PaintPackages, &SkinPackages}) {
    WriteList(file, *list);
  }
  WriteList(file, Chapters);
}

}  // namespace content
