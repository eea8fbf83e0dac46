/*
 * Manages an ordered list of stunts and derives the chapter's progress from their counters.
 * AddRace creates a stunt, and the lookups, totals and unlocks all work on the same list. Whether
 * the chapter is won or available is worked out afresh on each call, while Bought and Completed
 * are stored and saved after the stunts.
 */
#include "game/content/Chapter.h"

#include <algorithm>

#include "game/content/Counter.h"
#include "game/content/GameMode.h"
#include "game/content/Lookup.h"
#include "game/content/savegame/Fields.h"
#include "game/core/Arithmetic.h"
#include "game/core/Lists.h"

namespace content {

Chapter::Chapter(const Environment& environment, const std::string& name)
    : Name(name),
      Title(name + "_Chapter_Title"),
      Description(name + "_Chapter_Description"),
      Env(environment) {}

Mission& Chapter::AddRace(const std::string& name) {
  // Each stunt has its own allocation, so the pointers in Races and ActiveRace stay valid as the
  // lists grow.
  Mission& race = *OwnedRaces.emplace_back(std::make_unique<Mission>(Env, name));
  Races.push_back(&race);
  if (!ActiveRace) {
    ActiveRace = &race;
  }
  return race;
}

Mission* Chapter::GetRace(int index) const { return EntryAt(Races, index); }

Mission* Chapter::FindRace(std::string_view name) const { return EntryNamedOrFirst(Races, name); }

Mission* Chapter::FollowingRace() const {
  const std::optional<int> active = core::findindex(Races, ActiveRace);
  // After the last stunt the index lies one past the end, which GetRace turns into null.
  return active ? GetRace(*active + 1) : nullptr;
}

void Chapter::LoadTextures() { std::ranges::for_each(Races, &Mission::LoadTexture); }

void Chapter::UnloadTextures() { std::ranges::for_each(Races, &Mission::UnloadTexture); }

platform::Texture Chapter::GetTexture(int index) const {
  // With 4 stunts, index 5 gives the picture of stunt 1. The test for an empty list avoids a
  // remainder by zero.
  return Races.empty() ? nullptr : Races[core::Mod(index, Races.size())]->Texture;
}

double Chapter::GetProgress() const {
  // An empty chapter counts as complete, which avoids dividing by zero and agrees with Won. The
  // cast keeps the fraction: 1 of 4 gives 0.25.
  return Races.empty() ? 1 : GetUniqueWinCount() / static_cast<double>(Races.size());
}

bool Chapter::Available() const { return std::ranges::any_of(Races, &Mission::Available); }

bool Chapter::UnlockRace(const GameMode& mode, std::string_view name) {
  bool found = false;
  for (Mission* race : Races) {
    if (race->Name != name) {
      continue;
    }
    // Set for stunts that are already open too, so the result tells whether the name exists, not
    // whether anything changed.
    found = true;
    if (!race->Available) {
      Env.AnnounceUnlock(mode.RaceUnlockText, race->Title);
      race->Available = true;
    }
  }
  return found;
}

bool Chapter::Won() const { return GetUniqueWinCount() == std::ssize(Races); }

int Chapter::GetUniqueWinCount() const {
  // Repeated wins count once: win counts of 3, 0 and 1 give 2 here and 4 in GetWinCount.
  return Total(Races, [](const Mission* race) { return race->WinCount > 0 ? 1 : 0; });
}

int Chapter::GetWinCount() const { return Total(Races, &Mission::WinCount); }

int Chapter::GetLoseCount() const { return Total(Races, &Mission::LoseCount); }

void Chapter::Read(platform::TypedReader& file) {
  // Must follow the order of Write: stunts, Bought, Completed.
  ReadList(file, Races);
  Bought = file.ReadBool();
  Completed = file.ReadBool();
}

void Chapter::Write(platform::TypedWriter& file) const {
  WriteList(file, Races);
  file.WriteBool(Bought);
  file.WriteBool(Completed);
}

}  // namespace content
