#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/menu/ScreenId.h"
#include "platform/OnlineEvents.h"
#include "platform/RunEvents.h"

namespace menu {
struct Context;
}

namespace online {
class FacebookManager;
}

namespace run {

struct RunContext;

/// The boundary between the host and a stunt run: prepares and starts the run, and hands the host's events
/// to the overlay or the HUD. An event that finds neither does nothing.
class Run : public platform::RunEvents, public platform::LobbyEvents {
 public:
  Run(menu::Context& game, online::FacebookManager& facebook);
  ~Run() override;

  /// The preparation of a loaded stunt level: shows the overlay and sets the gravity.
  void PrepareGame();
  /// Makes a new HUD the current one; its countdown starts at once.
  void CreateHUD();
  /// The console's shortcut to the results, with a score that wins every stunt.
  void Win();
  /// Opens one of the run's screens without the usual way there. The overlay and the HUD need a loaded stunt.
  void Open(menu::ScreenId screen);

  /// Undoes what a run leaves in force: its queued world objects, the pause and the lowered music.
  void EndRun();
  /// Pays at once the coins that the results are still counting into the wallet.
  void SettleCoins();

  /// The local player's driver, while there is a HUD that knows it.
  [[nodiscard]] platform::Driver LocalDriver() const;
  /// Whether the HUD's local player is finished or dead.
  [[nodiscard]] bool LocalPlayerDone() const;

  void InitWorldObject(const platform::WorldObject& object) override;
  void HUD_NextGoalText() override;

  void HUD_AddCar(const platform::Car& car, bool local) override;
  void HUD_CarCrash(const platform::Car& car) override;
  void HUD_Respawn(const platform::Car& car) override;
  void HUD_StartWrongWay(const platform::Car& car) override;
  void HUD_EndWrongWay(const platform::Car& car) override;
  void HUD_UpdateKillMove(const platform::Car& car, double value) override;
  void UpdateHP(const platform::Car& car, double hitPoints) override;
  void HUD_CameraChanged(int camIndex) override;

  void Eject(const platform::Car& car) override;
  void HUD_SetExtraLaunchCount(const platform::Car& car, int count) override;
  void CharacterDamage(double value, std::string_view boneName) override;
  void HUD_StuntScore(const platform::Car& car, int type, double score) override;
  void HUD_StuntFinished(const platform::Car& car) override;
  void HUD_SetTempCar(const platform::Car& car) override;
  void HUD_Hurlbolt_SetCamera(std::string_view camera, bool fail) override;

  [[nodiscard]] int HUD_GetPlayerIndex(std::string_view symbolicName) const override;
  [[nodiscard]] int HUD_GetControllerIndex(std::string_view symbolicName) const override;
  [[nodiscard]] int HUD_GetCharacterIndex(std::string_view symbolicName, int seat) const override;
  [[nodiscard]] platform::Vector GetPlayerPos() const override;
  [[nodiscard]] double GetLaunchAngle() const override;
  [[nodiscard]] std::string GetStuntName() const override;
  void UpdateLaunchAngle(double elapsedTime) override;

  void Steam_UpdateLobby_UserEnter(platform::LobbyId lobby, platform::UserId user) override;
  void Steam_UpdateLobby_UserLeave(platform::LobbyId lobby, platform::UserId user) override;
  void Steam_UpdateLobby_UserDisconnect(platform::LobbyId lobby, platform::UserId user) override;
  void Steam_UpdateLobby_UserKick(platform::LobbyId lobby, platform::UserId user) override;
  void Steam_UpdateLobby_UserBan(platform::LobbyId lobby, platform::UserId user) override;
  /// Obeys the start and the hand-over command, and only from the server of the run's lobby.
  void OnLobbyMessage(platform::LobbyId lobby, platform::UserId sender, int channel,
                      std::string_view text) override;

 private:
  std::unique_ptr<RunContext> Stunt;
};

}  // namespace run
