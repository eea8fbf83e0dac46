// A savegame is taken over, or set aside whole; either way the game plays on and saves a good one.
#include <zlib.h>

#include "fuzz/Fuzzer.h"
#include "fuzz/Machine.h"
#include "game/content/Content.h"
#include "game/content/savegame/Savegame.h"
#include "game/core/Random.h"

namespace {

constexpr std::string_view FileName = content::Savegame::FileName;
// The file ends in a little-endian CRC-32 of everything before it.
constexpr std::size_t ChecksumSize = 4;

struct NoFriends : core::SavegameRecord {
  void Read(platform::TypedReader& /*file*/) override {}
  void Write(platform::TypedWriter& /*file*/) const override {}
};

struct Player {
  explicit Player(fuzz::Machine& machine) : Machine(machine), Game(machine.Host.Services(), Random, Friends) {
    Game.ReadGameSettings();
  }

  std::string Save() {
    Game.WriteGameSettings();
    return Machine.ReadPlayerFile(FileName);
  }

  /// Counts and awards on top of whatever was read.
  void PlayOn() {
    const content::StuntPlace place = Game.FindStunt("Stunt11").value();
    Game.ActiveGameMode = &Game.Hurlbolt;
    Game.Hurlbolt.ActiveChapter = place.Chapter;
    place.Chapter->ActiveRace = place.Stunt;
    std::ignore = Game.SetUpRun(content::RunStarter::CharacterSelect);
    Game.ActiveGameMode_Win(0, place.Stunt->GoalScores.back(), false);
    Game.TapJoy.AddCoinCount(1);
    Game.Scores.AddScore({});
  }

  fuzz::Machine& Machine;
  core::Random Random{1};
  NoFriends Friends;
  // Declared last, because it is built from `Random` and `Friends`, and members are made in the
  // order of their declaration.
  content::Content Game;
};

// Made once, on a machine of its own whose home is empty, so that no input's files can get into
// it.
const std::string& NewPlayersFile() {
  static const std::string file = [] {
    fuzz::Machine machine;
    return Player(machine).Save();
  }();
  return file;
}

}  // namespace

/// Starts from a new player's file, and mends the checksum of all but a few mutations.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
  // Of 50 seeds in a row, one starts over from the new player's file (seed 100), one leaves the
  // mutated checksum as it is (seed 101), and 48 mend it. An input of 4 bytes or fewer is replaced
  // as well, since the subtraction below would wrap around on a shorter one.
  constexpr unsigned oneIn = 50;
  std::string file = size > ChecksumSize && seed % oneIn != 0 ? std::string(data, size) : NewPlayersFile();
  if (seed % oneIn == 1) {
    return fuzz::HandOver(fuzz::Mutated(file), data, room);
  }
  file = fuzz::Mutated(file.substr(0, file.size() - ChecksumSize));
  const std::uint32_t checksum =
      htole32(crc32_z(0, reinterpret_cast<const Bytef*>(file.data()), file.size()));
  return fuzz::HandOver(file.append(reinterpret_cast<const char*>(&checksum), ChecksumSize), data, room);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const std::string_view input(data, size);
  fuzz::Machine& machine = fuzz::Machine::ForNextInput();
  machine.RemovePlayerFiles();
  machine.WritePlayerFile(FileName, input);

  Player player(machine);
  // Nothing left under the name means that the savegame was set aside. An empty input comes here
  // too, and passes even without a kept file, as a missing one also reads as empty.
  if (machine.ReadPlayerFile(FileName).empty()) {
    fuzz::Require(machine.ReadPlayerFile("Progress.DAT.damaged-1") == input, "a refused file is kept");
    fuzz::Require(player.Save() == NewPlayersFile(), "a refused file changes nothing");
    return 0;
  }
  player.PlayOn();
  // `PlayOn` has just added a coin, so a balance of 0 in the savegame is no trouble here.
  fuzz::Require(player.Game.TapJoy.GetCoinCount() > 0, "there are no debts");
  const std::string saved = player.Save();
  fuzz::Require(Player(machine).Save() == saved, "what is saved reads the same");
  return 0;
}
