// The HUD's half that takes the reports of the level and the lobby.

#include "game/run/RunContext.h"
#include "game/run/hud/HUD_Hurlbolt.h"
#include "platform/LevelSession.h"

namespace run {

// IsLocal is false until the local car has been added, so earlier reports are dropped here and in
// the handlers below.
void HUD_Hurlbolt::CarCrash(const platform::Car& car) {
  if (IsLocal(car)) {
    Messages.ShowCrashed(true);
  }
}

void HUD_Hurlbolt::Respawn(const platform::Car& car) {
  if (IsLocal(car)) {
    Messages.ShowCrashed(false);
  }
}

void HUD_Hurlbolt::StartWrongWay(const platform::Car& car) {
  if (IsLocal(car)) {
    Messages.ShowWrongWay(true);
  }
}

void HUD_Hurlbolt::EndWrongWay(const platform::Car& car) {
  if (IsLocal(car)) {
    Messages.ShowWrongWay(false);
  }
}

void HUD_Hurlbolt::UpdateKillMove(const platform::Car& car, double value) {
  if (IsLocal(car)) {
    // Just the exact value 1 shows the message; any other value takes it away.
    Messages.ShowKillMove(value == 1.0);
  }
}

void HUD_Hurlbolt::SetExtraLaunchCount(int count) {
  Controls.SetExtraLaunchCount(count);
  // Kept in the run's shared state because Eject reads it later to set up the controls.
  Run.EjectButtonVisible = count != 0;
}

void HUD_Hurlbolt::UpdateHP(const platform::Car& car, double hitPoints) {
  // Hit points are kept for each known car, not just the local one.
  if (Player* player = GetPlayer(car)) {
    player->HP = hitPoints;
  }
}

void HUD_Hurlbolt::CharacterDamage(double value, std::string_view boneName) {
  // There is no scoring until AddCar has brought the local player.
  if (Score) {
    Score->CharacterDamage(value, boneName);
  }
}

void HUD_Hurlbolt::StuntScore(int type, double score) {
  if (Score) {
    Score->StuntScore(type, score);
  }
}

// An unknown car resets TempPlayer to null, and SetCamera then refuses to act.
void HUD_Hurlbolt::SetTempCar(const platform::Car& car) { TempPlayer = GetPlayer(car); }

void HUD_Hurlbolt::SetCamera(std::string_view camera, bool fail) {
  if (!TempPlayer) {
    Game.Log("Error: No tempcar defined");
    return;
  }
  // A camera that is already current isn't triggered again.
  if (TempPlayer == Local.get() && !camera.empty() && camera != Camera) {
    Camera = camera;
    Game.Host.Session.TriggerTarget(camera);
  }
  // Applies to a remote player's car too, and even when the camera was unchanged.
  if (fail) {
    StuntFinished(TempPlayer->Car);
  }
}

void HUD_Hurlbolt::UserLeave(platform::UserId user) {
  Messages.ShowLobbyNews(user, "leave_game");
  for (const auto& player : Players) {
    if (player->Car->SeatCount() == 1 && player->Car->RemoteId() == user) {
      // Dead players count as done, so the finish timer needn't wait for someone who has left. A
      // car with several seats stays in play.
      player->Dead = true;
    }
  }
}

}  // namespace run
