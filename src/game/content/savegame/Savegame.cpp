/*
 * Loads and saves the player's progress as one sequence of typed values without names. Load takes
 * the file over in full or puts memory back from a Snapshot, and sets IsProtected when the file
 * must not be replaced; Save checks that flag first. ReadBlocks and WriteBlocks must handle the
 * same blocks in the same order, for the file and the snapshot alike.
 */
#include "game/content/savegame/Savegame.h"

#include "game/content/Content.h"
#include "game/content/Lookup.h"
#include "game/content/savegame/Fields.h"
#include "game/content/savegame/Snapshot.h"
#include "game/core/Lists.h"
#include "game/core/Text.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace content {

void Savegame::Load() {
  using State = platform::OpenedFile::State;
  const platform::OpenedFile file = Game.Env.Host.Files.OpenTyped(FileName);
  // Cleared first, so that a later successful load allows saving again.
  IsProtected = false;
  if (file.Status == State::Unreadable) {
    ProtectFile();
  } else if (file.Status == State::Damaged || (file.Status == State::Ok && !TakeOver(*file.Reader))) {
    SetDamagedFileAside();
  }
}

void Savegame::Save() {
  if (IsProtected) {
    Game.Env.Log("^1Not saving: Progress.DAT could not be read and is left as it is");
    return;
  }
  const bool written = Game.Env.Host.Files.WriteTyped(FileName, [this](platform::TypedWriter& file) {
    file.WriteInt(FileVersion);
    WriteBlocks(file);
  });
  if (!written && !HasReportedFailure) {
    HasReportedFailure = true;
    Warn(Game.Env.Translate("savegame_not_written"));
  }
}

bool Savegame::TakeOver(platform::TypedReader& file) {
  // The records read straight into memory, so keep what they hold now for a misfit further down the file.
  Snapshot before;
  WriteBlocks(before);

  // WriteBlocks leaves the version out, so it is read here and the snapshot can go straight to
  // ReadBlocks.
  const int version = file.ReadInt();
  ReadBlocks(file);
  if (file.Failed()) {
    ReadBlocks(before);
    return false;
  }
  if (version != FileVersion) {
    Warn("Progress.DAT is old");
  }
  return true;
}

void Savegame::ReadBlocks(platform::TypedReader& file) {
  Game.TapJoy.Read(file);
  ShopUpgrades_Read(file);
  FacebookBlock.Read(file);
  Game.Scores.Read(file);
  // The stored counts are ignored for these two lists, so later blocks line up only if both are as
  // long as when the file was saved.
  ReadWholeList(file, Game.Characters);
  ReadWholeList(file, Game.CarClasses);
  for (GameMode* mode : Game.GameModes) {
    if (mode) {
      mode->Read(file);
    }
  }
  // An index with no matching character fails the file, which makes TakeOver restore the snapshot.
  if (Character* selected = EntryAt(Game.Characters, file.ReadInt())) {
    Game.SelectedCharacter = selected;
  } else {
    file.Fail();
  }
}

void Savegame::WriteBlocks(platform::TypedWriter& file) const {
  Game.TapJoy.Write(file);
  ShopUpgrades_Write(file);
  FacebookBlock.Write(file);
  Game.Scores.Write(file);
  WriteList(file, Game.Characters);
  WriteList(file, Game.CarClasses);
  for (const GameMode* mode : Game.GameModes) {
    if (mode) {
      mode->Write(file);
    }
  }
  // A selection that is not in the list is saved as 0, the first character.
  file.WriteInt(core::findindex(Game.Characters, Game.SelectedCharacter).value_or(0));
}

void Savegame::ShopUpgrades_Read(platform::TypedReader& file) { ReadList(file, Game.ShopUpgradeItems); }

void Savegame::ShopUpgrades_Write(platform::TypedWriter& file) const {
  WriteList(file, Game.ShopUpgradeItems);
}

void Savegame::SetDamagedFileAside() {
  const std::optional<std::string> keptAs = Game.Env.Host.Files.SetAside(FileName);
  // Without a renamed copy, the next Save would write over the damaged file.
  if (!keptAs) {
    ProtectFile();
    return;
  }
  Game.Env.Log("^1Progress.DAT is damaged and was kept as " + *keptAs);
  Warn(core::FormatText(Game.Env.Translate("savegame_damaged"), {*keptAs}));
}

void Savegame::ProtectFile() {
  IsProtected = true;
  Warn(Game.Env.Translate("savegame_unreadable"));
}

void Savegame::Warn(std::string_view text) const { Game.Env.Host.System.ShowMessageBox("Warning", text); }

}  // namespace content
