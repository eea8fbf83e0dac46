/*
 * Looks up named items under the HUD and fades, flashes or hides them as the caller reports events
 * of the run. The only state that changes here is CameraInfoTimer: ShowCamera starts it, and
 * Update needs the elapsed seconds regularly to fade the camera's name out again.
 */
#include "game/run/hud/Notices.h"

#include <iterator>
#include <string>

#include "game/menu/Context.h"
#include "game/run/Effects.h"
#include "platform/LevelSession.h"
#include "platform/SteamBridge.h"

namespace run {
namespace {

constexpr std::string_view CameraModes[] = {"3rd_person_close", "1st_person", "3rd_person_far"};
constexpr double CameraInfoSeconds = 2;

}  // namespace

void Notices::Update(double elapsedTime) {
  // A negative timer means that no camera name is due to go, so the fade-out below starts once, in
  // the call that crosses zero: 0.01 left less 0.02 gives -0.01 and fades, and the next call
  // returns here.
  if (CameraInfoTimer < 0) {
    return;
  }
  CameraInfoTimer -= elapsedTime;
  if (CameraInfoTimer < 0) {
    Fade(Menu->Child("CameraInfoItems"), core::Invisible, 20);
    Menu->Child("CameraInfoText")->FadeTo(core::Invisible);
  }
}

void Notices::ShowCountdown(int step) {
  const platform::Item text = Menu->Child("HUD_CountDown");
  text->SetText(step == 0 ? Game.Translate("hud_GO") : std::to_string(step));
  Flash(text, 3);
}

void Notices::ShowCrashed(bool crashed) {
  const platform::Item notice = Menu->Child("Crashed");
  crashed ? Fade(notice, core::White, 10) : Hide(notice);
}

void Notices::ShowWrongWay(bool wrongWay) {
  Fade(Menu->Child("WrongWay"), wrongWay ? core::White : core::Invisible, wrongWay ? 10 : 20);
}

void Notices::ShowKillMove(bool ready) { Show(Menu->Child("Killmove"), ready); }

void Notices::ShowCamera(int camIndex) {
  const platform::Item text = Menu->Child("CameraInfoText");
  // An index outside 0 to 2 keeps the text of the last mode but still shows it.
  if (camIndex >= 0 && camIndex < std::ssize(CameraModes)) {
    text->SetText(Game.Translate(CameraModes[camIndex]));
  }
  text->FadeTo(core::White);
  Fade(Menu->Child("CameraInfoItems"), core::White, 10);
  // Another change of camera while the name shows starts the two seconds afresh.
  CameraInfoTimer = CameraInfoSeconds;
}

void Notices::ShowLobbyNews(platform::UserId user, std::string_view key) {
  Menu->Child("LeavingText")->SetText(Game.Host.Steam.UserName(user) + " " + Game.Translate(key));
  Flash(Menu->Child("LeavingPlayerPanel"), 10, core::White1000000);
}

void Notices::ShowFinished(bool won) {
  // These defaults hold for a mode that is not tested below. `won` matters only in single player;
  // a client keeps this verdict and changes just the hint.
  std::string_view verdict = "Finished";
  std::string_view hint = "wait_for_other_players";
  if (const auto mode = Game.Host.Session.Mode(); mode == platform::SessionMode::SinglePlayer) {
    verdict = won ? "hud_win" : "hud_lose";
    hint = "press_fire_to_proceed";
  } else if (mode == platform::SessionMode::MultiplayerClient) {
    hint = "wait_for_server_proceed";
  }
  Menu->Child("FinishedPanelText")->SetText(Game.Translate(verdict));
  Menu->Child("ProceedText")->SetText(Game.Translate(hint));
  Menu->Child("FinishedPanel")->FadeTo(core::White);
}

}  // namespace run
