/*
 * Carries a run over from its intro overlay to its HUD and passes lobby news to whichever HUD is
 * current. Both are looked up from the menus on each call, so nothing here goes stale when a
 * screen is replaced.
 */
#include "game/run/RunContext.h"

#include "game/content/Content.h"
#include "game/menu/Dispatch.h"
#include "game/run/Effects.h"
#include "game/run/hud/HUD_Hurlbolt.h"
#include "game/run/screens/HUD_CutsceneBars.h"
#include "platform/LevelSession.h"

namespace run {

HUD_CutsceneBars* RunContext::CutsceneBars() const {
  return dynamic_cast<HUD_CutsceneBars*>(Game.Menus.CutsceneBars());
}

HUD_Hurlbolt* RunContext::HUD() const { return dynamic_cast<HUD_Hurlbolt*>(Game.Menus.HUD()); }

void RunContext::StartRace() {
  content::Mission* stunt = Game.Content.CurrentStunt();
  // All three are checked before anything changes, so a refused start leaves the overlay in place.
  if (!stunt || !CutsceneBars() || !Game.Content.ActiveGameMode->CreateHUD) {
    return;
  }
  Hide(CutsceneBars()->Menu);
  Game.Menus.SetCutsceneBars(nullptr);
  Game.Content.ActiveGameMode->CreateHUD();
  Game.Host.Session.TriggerTarget("SkipIntro");
  Game.Host.Session.FinishStart();
  content::Raise(stunt->PlayCount);
  Game.Content.WriteGameSettings();
  // Runs after CreateHUD so that the kept departures find a HUD. The exchange empties the list
  // first, so a user put back by HUD_UserLeave can't disturb this loop.
  for (const platform::UserId user : std::exchange(DisconnectedUsers, {})) {
    HUD_UserLeave(user);
  }
}

bool RunContext::Win(int place, double score, bool testOnly) const {
  const auto& test = Game.Content.RaceConfig.Win;
  // A configuration without a win test counts as not won.
  return test && test(place, score, testOnly);
}

void RunContext::HUD_UserEnter(platform::UserId user) const {
  if (HUD_Hurlbolt* hud = HUD()) {
    hud->UserEnter(user);
  }
}

void RunContext::HUD_UserLeave(platform::UserId user) {
  if (HUD_Hurlbolt* hud = HUD()) {
    hud->UserLeave(user);
  } else {
    DisconnectedUsers.push_back(user);
  }
}

}  // namespace run
