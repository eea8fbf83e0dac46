#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/menu/Handler.h"
#include "game/run/Player.h"
#include "game/run/hud/Dashboard.h"
#include "game/run/hud/LaunchAim.h"
#include "game/run/hud/Notices.h"
#include "game/run/hud/ScoreBoard.h"
#include "game/run/hud/TouchControls.h"
#include "game/run/hud/Tutorial.h"
#include "game/run/scoring/Medals.h"
#include "game/run/scoring/Scoring.h"
#include "platform/WorldObject.h"

namespace run {

class RunUploads;

/// A run from its countdown to its hand-over to the results: the players, the clock and the finish. The
/// display, the aiming, the scoring and the tutorial are objects of their own.
class HUD_Hurlbolt : public menu::Handler {
 public:
  /// Starts the countdown.
  HUD_Hurlbolt(RunContext& run, content::Mission& stunt);

  /// Null until the host has reported the local car.
  [[nodiscard]] Player* LocalPlayer() const { return Local.get(); }
  [[nodiscard]] double LaunchAngle() const { return Aim.Angle(); }

  // The host's reports. One about a car that was never added does nothing.
  void AddCar(const platform::Car& car, bool local);
  void CarCrash(const platform::Car& car);
  void Respawn(const platform::Car& car);
  void StartWrongWay(const platform::Car& car);
  void EndWrongWay(const platform::Car& car);
  void UpdateKillMove(const platform::Car& car, double value);
  void HUD_CameraChanged(int camIndex) { Messages.ShowCamera(camIndex); }
  void UpdateHP(const platform::Car& car, double hitPoints);
  void Eject(const platform::Car& car);
  void SetExtraLaunchCount(int count);
  void CharacterDamage(double value, std::string_view boneName);
  void StuntScore(int type, double score);
  void StuntFinished(const platform::Car& car);
  void SetTempCar(const platform::Car& car);
  void SetCamera(std::string_view camera, bool fail);
  void UserEnter(platform::UserId user) { Messages.ShowLobbyNews(user, "enter_game"); }
  void UserLeave(platform::UserId user);

  /// Records the run and opens the results with these rows.
  void ProceedInternal(std::vector<FinalPlayer> rows);

  void Refresh() override;
  void Update(double elapsedTime) override;
  void UpdatePhysics(double elapsedTime) override;
  void Left() override { Spectate(-1); }
  void Right() override { Spectate(1); }
  /// Goes on to the results once the local player is done; in a multiplayer run the key does nothing.
  void Proceed() override;
  void ToggleMenu() override;
  void Resume() override;
  void MouseClick(const platform::Item& item, platform::Point position) override;

 private:
  /// What the pause menu found, and leaves behind when it closes.
  struct BeforePause {
    double IntPause = 0;
    double CarVolume = 1;
  };

  HUD_Hurlbolt(RunContext& run, content::Mission& stunt, const platform::Item& layout);

  core::Task Countdown();
  void StartRace();
  void StartTutorial();
  void Spectate(int step);
  /// True once the time between the last finish and the results is over.
  [[nodiscard]] bool RunFinishTimer(double elapsedTime);
  void HandOver();
  void FadeCarVolume(const platform::Car& car, double volume);
  [[nodiscard]] Player* GetPlayer(const platform::Car& car) const;
  [[nodiscard]] bool IsLocal(const platform::Car& car) const { return Local && Local->Car == car; }

  RunContext& Run;
  content::Mission& Stunt;
  std::vector<platform::WorldObject> WorldObjects;
  std::vector<std::shared_ptr<Player>> Players;
  std::shared_ptr<Player> Local;
  int LocalIndex = 0;
  int SpectateIndex = 0;

  /// Seconds since GO, since every player was done, and since the local player was.
  std::optional<double> RaceTimer;
  std::optional<double> FinishedTimer;
  std::optional<double> SpectateTimer;
  BeforePause Paused;

  /// The player and the camera of the level's latest camera trigger.
  Player* TempPlayer = nullptr;
  std::string Camera;

  Notices Messages;
  Dashboard Instruments;
  TouchControls Controls;
  LaunchAim Aim;
  ScoreBoard Board;
  Medals Goals;
  std::optional<Scoring> Score;
  std::optional<Tutorial> Lessons;
  std::shared_ptr<RunUploads> Uploads;
};

}  // namespace run
