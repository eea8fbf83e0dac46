/*
 * Prepares a stunt run for the host and for the run's screens. SetUpRun gathers the player's
 * choices into GameData, counts the start and then refills RaceConfig, whose Win lets a finished
 * run report back to this Content. With no current stunt it stops before changing anything.
 */
#include <functional>
#include <string>

#include "game/content/Content.h"
#include "platform/SteamBridge.h"
#include "platform/System.h"
#include "platform/Variables.h"

namespace content {
namespace {

// Dereferences the mode's current stunt and selected car unchecked, so both must exist. The
// driver's skin counts from 0 and the suffix from 1: skin 0 gives "_C1".
platform::GameData ChosenSetup(GameMode& mode, const Character& driver) {
  return {
      .Name = "Kreel",
      .GameType = platform::GameData::StuntGameType,
      .Track = mode.CurrentStunt()->Name,
      .LapCount = mode.GetLapCount(),
      .PhysicsSpeed = OptionAt(mode.PhysicsSpeedValues, mode.ActivePhysicsSpeed),
      .BoostHealing = OptionAt(mode.BoostHealingValues, mode.ActiveBoostHealing),
      .DamageMultiplier = OptionAt(mode.DamageMultiplierValues, mode.ActiveDamageMultiplier),
      .Car = mode.GetSelectedCar()->Name,
      .Skin = mode.GetSelectedSkin(),
      .Tuning = mode.GetSelectedTuning().Name,
      .Character = driver.Name,
      .CharacterSkin = "_C" + std::to_string(driver.Skin + 1),
  };
}

void PublishChoices(platform::Variables& variables, const platform::GameData& setup) {
  variables.Set("ActiveCar", setup.Car);
  variables.SetNumber("ActiveSkin", setup.Skin);
  variables.Set("ActiveCharacter", setup.Character);
  variables.Set("ActiveCharacterSkin", setup.CharacterSkin);
}

}  // namespace

bool Content::SetUpRun(RunStarter starter) {
  const Mission* stunt = CurrentStunt();
  if (!stunt) {
    Env.Log("^1There is no current stunt to start");
    return false;
  }

  GameData = ChosenSetup(*ActiveGameMode, *SelectedCharacter);
  CountRunStart();
  // ChosenSetup has just replaced GameData whole, so ID keeps its default unless the second branch
  // sets it.
  if (starter == RunStarter::CharacterSelect) {
    PublishChoices(Env.Host.Variables, GameData);
  } else if (Env.Host.System.Platform() == platform::Device::Win32) {
    GameData.ID = Env.Host.Steam.OwnId();
  }

  RaceConfig.LapCount = GameData.LapCount;
  // The callable keeps a bare pointer to this Content and must not be called after it is gone.
  RaceConfig.Win = std::bind_front(&Content::ActiveGameMode_Win, this);
  RaceConfig.Career = false;
  RaceConfig.MP = false;
  RaceConfig.InstructionText = stunt->InstructionText;
  return true;
}

void Content::CountRunStart() {
  Raise(ActiveGameMode->GetSelectedCar()->DriveCount);
  Raise(SelectedCharacter->PlayCount);
  Raise(ActiveGameMode->PlayCount);
}

}  // namespace content
