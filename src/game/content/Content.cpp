/*
 * Builds the whole catalogue, answers lookups by name and routes calls to the active mode. The
 * constructor fills cars, drivers, campaign, packages, upgrades and opponents, then a second
 * campaign for multiplayer, and installs the world hooks last. Most questions about the current
 * chapter or stunt go through ActiveGameMode and give an empty result while it is null. The
 * console unlocks work by making each chapter and stunt active in turn and then putting the
 * earlier selection back.
 */
#include "game/content/Content.h"

#include <algorithm>

#include "game/content/Lookup.h"
#include "game/content/WorldHooks.h"
#include "game/content/catalogue/Catalogue.h"
#include "game/content/savegame/Savegame.h"
#include "platform/EntryPoints.h"

namespace content {
namespace {

// Gives the address of the element itself, so the result is valid only while the container keeps
// that element in place.
auto* FindBy(auto& items, auto field, std::string_view name) {
  const auto found = std::ranges::find(items, name, field);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

Content::Content(const platform::Services& host, core::Random& random, core::SavegameRecord& facebookBlock)
    : Content(HostServices{host.System, host.Log, host.Files, host.Variables, host.Texts, host.Textures,
                           host.Steam, host.EntryPoints},
              random, facebookBlock) {}

// Members are built in the order of their declaration, not of this list. UnlockPopups and Env are
// declared ahead of the classes, modes and shop items that take Env.
Content::Content(const HostServices& host, core::Random& random, core::SavegameRecord& facebookBlock)
    : Env{host, UnlockPopups},
      MuscleCar(Env, "MuscleCar"),
      Hurlbolt(Env, "Hurlbolt", [this] { WriteGameSettings(); }),
      Story(Env, "Story", [this] { WriteGameSettings(); }),
      Scores(Env),
      Shop_Cars(Env, "STUNT_DLC_Cars"),
      Shop_Characters(Env, "STUNT_DLC_Characters"),
      ExtraHop(Env, "upgrade_extrahop"),
      CoinMultiplier(Env, "upgrade_coinmultiplier", "confirm_upgrade_coinmultiplier"),
      Career(*this, random),
      Progress(std::make_unique<Savegame>(*this, facebookBlock)),
      Hooks(std::make_shared<WorldHooks>(*this)) {
  AddCars(*this);
  AddDrivers(*this);
  AddCampaign(*this, Hurlbolt);
  AddPackages(*this);
  AddUpgrades(*this);
  // Comes after the cars and drivers, because the roster links to those that the catalogue has.
  Career.AIPlayers = MakeAIRoster(*this);

  auto& multiplayer = MPGameModes[platform::GameData::StuntGameType];
  // A separate mode with the same name, filled by its own AddCampaign call, so its chapters and
  // stunts are objects apart from those of single play.
  multiplayer = std::make_unique<GameMode>(Env, Hurlbolt.Name, [this] { WriteGameSettings(); });
  multiplayer->MP = true;
  AddCampaign(*this, *multiplayer);

  // Building the catalogue announces every car, which is no news to the player.
  UnlockPopups.clear();
  // Shared ownership lets the hooks object outlive this catalogue if the entry points still hold
  // it.
  host.EntryPoints.Objects = Hooks;
}

// Defined here because the header only declares Savegame, and destroying its unique_ptr needs the
// full type.
Content::~Content() = default;

void Content::ReadGameSettings() { Progress->Load(); }

void Content::WriteGameSettings() { Progress->Save(); }

std::string Content::GetLoadingText() const { return ActiveGameMode ? ActiveGameMode->LoadingText : ""; }

Chapter* Content::CurrentChapter() const { return ActiveGameMode ? ActiveGameMode->ActiveChapter : nullptr; }

Mission* Content::CurrentStunt() const { return ActiveGameMode ? ActiveGameMode->CurrentStunt() : nullptr; }

bool Content::ActiveGameMode_Win(int place, double score, bool testOnly) {
  return ActiveGameMode && ActiveGameMode->Win(place, score, testOnly);
}

std::optional<StuntPlace> Content::FindStunt(std::string_view name) const {
  // Searches the chapters of Hurlbolt only, whichever mode is active; the first match in chapter
  // order wins.
  for (Chapter* chapter : Hurlbolt.Chapters) {
    if (Mission* stunt = EntryNamed(chapter->Races, name)) {
      return StuntPlace{chapter, stunt};
    }
  }
  return std::nullopt;
}

Car* Content::FindCar(std::string_view name) { return FindBy(AllCars, &Car::Name, name); }

CarClass* Content::FindCarClass(std::string_view name) const { return EntryNamed(CarClasses, name); }

Character* Content::FindCharacter(std::string_view name) {
  // Compares RealName, since Name holds the model's path: "Player01" matches,
  // "Characters\Player01" does not.
  return FindBy(AllCharacters, &Character::RealName, name);
}

ShopPackage* Content::FindPackage(std::string_view name) {
  return FindBy(AllPackages, &ShopPackage::Name, name);
}

ShopUpgradeItem* Content::FindUpgrade(std::string_view name) const {
  return EntryNamed(ShopUpgradeItems, name);
}

GameMode* Content::FindMPGameMode(std::string_view name) const {
  for (const auto& mode : MPGameModes) {
    if (!mode) {
      break;
    }
    if (mode->Name == name) {
      return mode.get();
    }
  }
  return MPGameModes.front().get();
}

void Content::UnlockSelectedRace() {
  Mission* stunt = CurrentStunt();
  if (!stunt) {
    Env.Log("^1There is no current stunt to unlock");
  } else if (stunt->Unlock) {
    // The win is counted first, so an unlock action that asks for the chapter's wins finds this
    // one included.
    Raise(stunt->WinCount);
    stunt->Unlock();
  }
}

void Content::UnlockSelectedChapter() {
  Chapter* chapter = CurrentChapter();
  if (!chapter) {
    Env.Log("^1There is no current chapter to unlock");
    return;
  }
  // UnlockSelectedRace works on the current stunt, so the loop moves ActiveRace along. The earlier
  // value is restored afterwards, even if it was null.
  Mission* previous = chapter->ActiveRace;
  for (Mission* stunt : chapter->Races) {
    chapter->ActiveRace = stunt;
    UnlockSelectedRace();
  }
  chapter->ActiveRace = previous;
}

void Content::UnlockSelectedGameMode() {
  if (!ActiveGameMode) {
    Env.Log("^1There is no active game mode to unlock");
    return;
  }
  // The same walk one level up: UnlockSelectedChapter reads the active chapter, so each chapter
  // takes that place in turn.
  Chapter* previous = ActiveGameMode->ActiveChapter;
  for (Chapter* chapter : ActiveGameMode->Chapters) {
    ActiveGameMode->ActiveChapter = chapter;
    UnlockSelectedChapter();
  }
  // Runs once after all chapters, with the last one still active, as the earlier chapter is
  // restored only below.
  if (ActiveGameMode->Won) {
    ActiveGameMode->Won();
  }
  ActiveGameMode->ActiveChapter = previous;
}

}  // namespace content
