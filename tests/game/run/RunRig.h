#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/content/Content.h"
#include "game/menu/Context.h"
#include "game/run/Run.h"
#include "platform/LevelSession.h"
#include "platform/Network.h"
#include "platform/SteamBridge.h"
#include "support/GameFixture.h"

namespace run {

/// A driver that only notes what is asked of it.
struct PuppetDriver : platform::DriverObject {
  void Launch(double degrees) override { Launches.push_back(degrees); }
  void Kill() override { Killed = true; }
  platform::Matrix BoneMatrix(std::string_view /*bone*/) const override { return Bones; }
  int ExtraJumps() const override { return Jumps; }
  void SetExtraJumps(int count) override { Jumps = count; }
  double StopTimer() const override { return Stopping; }

  std::vector<double> Launches;
  bool Killed = false;
  platform::Matrix Bones{1};
  int Jumps = 1;
  double Stopping = 0;
};

/// A car that stands wherever the test puts it.
struct PuppetCar : platform::CarObject {
  std::string TypeName() const override { return "Puppet"; }
  int SeatCount() const override { return 1; }
  platform::Driver GetDriver(int /*seat*/) const override { return Driver; }
  platform::UserId RemoteId() const override { return User; }
  platform::Matrix GetMatrix() const override { return Place; }
  void SetMatrix(const platform::Matrix& matrix) override { Place = matrix; }
  double Speed() const override { return 100; }
  double Volume() const override { return Loudness; }
  void SetVolume(double volume) override { Loudness = volume; }
  void SetEnabled(bool enabled) override { Enabled = enabled; }

  std::shared_ptr<PuppetDriver> Driver = std::make_shared<PuppetDriver>();
  platform::UserId User = 0;
  platform::Matrix Place{1};
  double Loudness = 0;
  bool Enabled = false;
};

/// A level that is whatever the test says, and notes the targets fired and the gravity.
struct PuppetLevel : platform::LevelSession, platform::Physics {
  void StartEmptyGame() override {}
  void LoadScene(std::string_view /*name*/) override {}
  void StartSinglePlayer(const platform::GameData& /*setup*/) override {}
  void StartMultiplayer(const platform::MultiplayerGameData& /*setup*/) override {}
  void ReloadLevel() override {}
  void FinishStart() override {}
  platform::SessionMode Mode() const override { return Playing; }
  std::string ScriptName() const override { return Name; }
  void TriggerTarget(std::string_view name) override { Fired.emplace_back(name); }
  std::optional<platform::Matrix> ScriptMatrix(std::string_view /*name*/) const override { return {}; }
  platform::Car GetCar(int /*index*/) const override { return {}; }

  void SetGravity(double magnitude) override { Gravity = magnitude; }
  double TimeScale() const override { return Scale; }
  void SetTimeScale(double scale) override { Scale = scale; }

  platform::SessionMode Playing = platform::SessionMode::SinglePlayer;
  std::string Name;
  std::vector<std::string> Fired;
  double Gravity = 0;
  double Scale = 1;
};

/// A game server that connects, answers and fails when the test tells it to.
struct PuppetServer : platform::Network {
  struct Request {
    platform::HttpConnection::Callbacks Report;
    std::string Path;
    std::string Form;
  };

  platform::FunctionId IdOf(std::string_view name) const override;
  std::unique_ptr<platform::HttpConnection> CreateHttpConnection() override;
  std::unique_ptr<platform::SocketClient> CreateSocketClient() override { return {}; }
  std::unique_ptr<platform::SocketServer> CreateSocketServer() override { return {}; }

  /// In the order of their `Connect` calls. One whose connection was destroyed has no callbacks.
  std::vector<std::shared_ptr<Request>> Requests;
};

struct PuppetLobby : platform::SteamBridge {
  std::string UserName(platform::UserId user) const override { return "User " + std::to_string(user); }
  void SendToLobby(platform::LobbyId /*lobby*/, int /*channel*/, std::string_view text) override {
    Sent.emplace_back(text);
  }

  std::vector<std::string> Sent;
};

/// The real game with a run of its own, in which the test plays the level, the server and the lobby.
class RunRig : public support::GameFixture {
 public:
  explicit RunRig(std::string_view stunt = "Stunt11", playtest::Options options = {});
  ~RunRig();

  /// Shows the overlay, as after a level load.
  void Prepare();
  /// Goes through the overlay and adds the local car: the countdown is at its first tick.
  void Begin();
  /// Likewise, up to the first tick at which the player can aim.
  void Go();
  /// Finishes the run and goes on to its results.
  void ToResults();

  void Score(int type, double points) { Events.HUD_StuntScore(Car, type, points); }
  [[nodiscard]] content::Mission& Stunt() const { return *Content().CurrentStunt(); }
  [[nodiscard]] online::FacebookManager& Facebook() const;

  PuppetLevel Level;
  PuppetServer Server;
  PuppetLobby Lobby;
  const std::shared_ptr<PuppetCar> Car = std::make_shared<PuppetCar>();
  const platform::Services RiggedHost;
  menu::Context RiggedGame;
  Run Events;
};

}  // namespace run
