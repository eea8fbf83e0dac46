#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/UserId.h"

namespace platform {

/// The run-setup record: everything the host needs to start a single-player game.
struct GameData {
  struct Opponent {
    std::string Name;
    std::string Character;
    std::string Car;
    int Skin = 0;
    double Difficulty = 1;
  };

  static constexpr int StuntGameType = 2;

  std::optional<UserId> ID;
  std::string Name;
  int GameType = StuntGameType;
  /// The level to load.
  std::string Track;
  std::string LapCount;
  std::string PhysicsSpeed;
  bool BoostHealing = true;
  double DamageMultiplier = 1;
  std::string Car;
  /// The car's paint, from 0.
  int Skin = 0;
  std::string Tuning;
  /// The driver's model path, such as "Characters\Player10".
  std::string Character;
  /// "_C1" for the driver's first outfit, and so on; empty means the first.
  std::string CharacterSkin;
  int AICount = 0;
  std::vector<Opponent> AI;
};

/// The run-setup record of a game that starts from a lobby.
struct MultiplayerGameData {
  struct Player {
    UserId ID = 0;
    std::string Name;
    std::string Car;
    int Skin = 0;
    std::string Tuning;
    std::string Character;
  };

  LobbyId Lobby = 0;
  UserId Server = 0;
  int GameType = 0;
  std::string Track;
  double LapCount = 0;
  double DamageMultiplier = 0;
  bool BoostHealing = false;
  double PhysicsSpeed = 0;
  int PlayerCount = 0;
  std::vector<Player> Players;
};

}  // namespace platform
