#pragma once

#include <string_view>

#include "game/core/SavegameRecord.h"

namespace content {

class Content;

/// The file that holds all of the player's progress, and the care that it is never lost.
class Savegame {
 public:
  static constexpr std::string_view FileName = "Progress.DAT";
  static constexpr int FileVersion = 1;

  Savegame(Content& content, core::SavegameRecord& facebookBlock)
      : Game(content), FacebookBlock(facebookBlock) {}

  /// Takes over the whole file or nothing of it. A damaged one is renamed aside.
  void Load();
  /// A failure keeps the old file; the player is told of the first.
  void Save();

 private:
  [[nodiscard]] bool TakeOver(platform::TypedReader& file);
  void ReadBlocks(platform::TypedReader& file);
  void WriteBlocks(platform::TypedWriter& file) const;
  /// A file with fewer upgrades than the game has leaves the later ones as they are.
  void ShopUpgrades_Read(platform::TypedReader& file);
  void ShopUpgrades_Write(platform::TypedWriter& file) const;
  void SetDamagedFileAside();
  void ProtectFile();
  void Warn(std::string_view text) const;

  Content& Game;
  core::SavegameRecord& FacebookBlock;
  /// The file may hold progress that is not in memory, so nothing is written over it.
  bool IsProtected = false;
  bool HasReportedFailure = false;
};

}  // namespace content
