/*
 * Shows how a run ended and offers the ways on from there. The constructor picks the banner,
 * counts and pays the run if no earlier screen did, then fills in the score sheet, the unlock
 * messages and the coin balance. The buttons depend on the score upload: they appear when it is
 * answered or fails, or after a few seconds of waiting, and a late reply still replaces the
 * offline row. Clicks go to the unlock popup first, and reach the buttons only when it is closed.
 */
#include "game/run/results/RaceResultsHurlbolt.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "game/content/Content.h"
#include "game/menu/ButtonRow.h"
#include "game/menu/Looks.h"
#include "game/online/facebook/FacebookManager.h"
#include "game/run/Effects.h"
#include "game/run/RunContext.h"
#include "game/run/WaysOut.h"
#include "game/run/results/HighscoreMenu.h"
#include "game/run/results/RunUploads.h"
#include "game/run/results/ScoreSheet.h"
#include "game/run/scoring/Breakdown.h"
#include "platform/System.h"
#include "platform/Variables.h"

namespace run {
namespace {

constexpr double ServerWaitSeconds = 5;
constexpr double AchievementDelay = 0.3;
/// The local player's record is not one of the final rows.
constexpr int NoPlace = -1;

// A text key and a picture for the outcome, with the two colours between which the flashing copy
// of the text moves.
struct Banner {
  std::string_view Key;
  std::string_view Picture;
  platform::Color Glow;
  platform::Color Faded;
};

// The order follows the medal values, which start at 1, so bronze is found at index 0.
constexpr Banner MedalBanners[] = {{"EarnedMedal0", "Medal0", core::Bronze, core::InvisibleBronze},
                                   {"EarnedMedal1", "Medal1", core::Silver, core::InvisibleSilver},
                                   {"EarnedMedal2", "Medal2", core::OrangeText, core::InvisibleOrangeText}};
constexpr Banner HighscoreBanner{"NewHighScore", "Highscore", core::White, core::Invisible};
// With both colours invisible the flashing copy is never seen, though its animation runs as for
// the others.
constexpr Banner PlainBanner{"NoNewHighScore", "NoMedal", core::Invisible, core::Invisible};

std::string AchievementPage(const std::string& site, std::string stunt) {
  // The parameter is an unsigned char because toupper is undefined for negative values, which a
  // plain char can hold.
  std::transform(stunt.begin(), stunt.end(), stunt.begin(), [](unsigned char c) { return std::toupper(c); });
  return fmt::format("{}{}/gms/vudevedizurired/achievements/achievement_{}_gold.html",
                     site.empty() ? "" : "http://", site, stunt);
}

}  // namespace

RaceResultsHurlbolt::RaceResultsHurlbolt(RunContext& run, std::shared_ptr<RunResult> result)
    : AfterRunScreen(run, menu::ScreenId::RaceResultsHurlbolt, "RaceResults", std::move(result)) {
  ShowBanner();
  // This asks whether Won holds a value, not whether the run was won. A lost run holds false and
  // must not be counted again when the screen is rebuilt.
  if (!Result->Won) {
    CountRun();
  }
  Result->Player->Driver()->PlaySound(*Result->Won ? "Won*.wav" : "Lost*.wav");
  ShowMenu();
  ShowNextUnlock();
  // A rebuilt screen passes its own items here, so a count still in progress goes on in the new
  // texts.
  Run.Coins.ShowIn(Menu->Child("Details_Text_Coins_LEFT"), Menu->Child("Details_Text_Coins_LEFT_Flash"));

  if (*Result->Won) {
    ShowNextTrackButton();
  }
  // The timer has to start before ShowButtons, which ends it when the upload is already settled.
  // In the other order it would run out later and put the offline row over the online one.
  TimeOutThread = Lifetime.After(Game.GameThread, ServerWaitSeconds, [this] { ShowOfflineButtons(); });
  ShowButtons();
}

void RaceResultsHurlbolt::ShowBanner() {
  const Player& player = *Result->Player;
  const content::Mission* stunt = Game.Content.CurrentStunt();
  Banner banner = PlainBanner;
  if (player.EarnedMedal) {
    const int index = static_cast<int>(*player.EarnedMedal) - 1;
    Game.Log(fmt::format("medal{}", index));
    banner = MedalBanners[index];
  } else if (stunt && player.Score >= stunt->HighestScore) {
    banner = HighscoreBanner;
  }
  Show(Menu->Child(banner.Picture));
  const platform::Item flash = Menu->Child("EarnedMedalFlash");
  Menu->Child("EarnedMedal")->SetText(Game.Translate(banner.Key));
  flash->SetText(Game.Translate(banner.Key));
  menu::Animate(flash, banner.Glow, banner.Faded, core::Looping(1, core::Sine));
  if (stunt) {
    Menu->Child("RaceTitle")->SetText(Game.Translate(stunt->Title));
  }
}

void RaceResultsHurlbolt::ShowMenu() {
  ShowScoreSheet(Game, Menu->Child("FinishedPanel"), Breakdown(*Result->Player));
}

void RaceResultsHurlbolt::CountRun() {
  const Player& player = *Result->Player;
  if (player.EarnedMedal == Medal::Gold) {
    PostGoldMedal();
  }
  Result->Won = Run.Win(NoPlace, player.Score, /*testOnly=*/false);
  // A lost run is paid too. Three yellow coins, one orange and one red make 3 + 2 + 5 = 10, and a
  // multiplier of 2 pays 20. The lower bound of 1 keeps a multiplier of 0 from wiping out the pay.
  Run.Coins.Pay(Breakdown(player).WalletCoins() * std::max(Game.Content.CoinMultiplier.GetCurrentValue(), 1));
}

void RaceResultsHurlbolt::PostGoldMedal() {
  if (!Run.FBManager.IsLoginValid() || Game.Host.System.Platform() == platform::Device::Win32) {
    return;
  }
  const std::string page =
      AchievementPage(Game.Host.Variables.Get("WebSiteHost"), Game.Content.CurrentStunt()->Name);
  // The delayed call belongs to the run and captures no part of this screen, so it does not depend
  // on the screen still being there. The page is copied in for the same reason.
  Run.Lifetime.After(Game.GameThread, AchievementDelay, [&run = Run, page] {
    run.Game.Log("New Achievement!: " + page);
    run.FBManager.PostAchievement(nullptr, page);
  });
}

void RaceResultsHurlbolt::ShowNextUnlock() {
  auto& queue = Game.Content.UnlockPopups;
  const platform::Item back = Menu->Child("UnlockPanelBack");
  // The exchange stores the new state and returns the old one, which tells a first message from a
  // following one: the first sets the backdrop's colour, later ones flash it.
  const bool wasVisible = std::exchange(PopupVisible, !queue.empty());
  Show(Menu->Child("UnlockPanel"), PopupVisible);
  Menu->Child("UnlockText")->SetText(PopupVisible ? queue.front() : "");
  if (!PopupVisible) {
    Hide(back);
    return;
  }
  // The message is removed only after its text has been set, since front() refers to the element
  // in the queue.
  queue.pop_front();
  Game.PlaySound("Audio\\CloseSlider*.WAV");
  if (wasVisible) {
    menu::Flash(back, core::HalfBlackResults);
  } else {
    back->SetColor(core::Halfblack);
  }
}

void RaceResultsHurlbolt::ShowButtons() {
  // While the answer is open the timer is left running, and it brings the offline row if nothing
  // else does.
  if (Result->Uploads->Waiting()) {
    return;
  }
  core::EndThread(TimeOutThread);
  if (Result->Uploads->Results()) {
    ShowOnlineButtons();
  } else {
    // Neither waiting nor results means that the upload failed or that no score was sent.
    ShowOfflineButtons();
  }
}

void RaceResultsHurlbolt::StartButtonRow(std::initializer_list<std::string_view> panels) {
  for (const std::string_view panel : panels) {
    Main->Child(panel)->Clear();
  }
  Items = menu::ItemList(Game);
  // No button starts out selected, in keeping with buttons that act on the pointer only.
  Items.Active = menu::ItemList::NoSelection;
  Main->Child("Hint")->SetText(Game.Translate("results_click_hint"));
}

void RaceResultsHurlbolt::ShowOfflineButtons() {
  StartButtonRow({"BackButton", "RetryButton"});
  menu::AddButton(Items, Main, menu::BackSlot, "back", "button_mainmenu");
  AddRetryButton();
}

void RaceResultsHurlbolt::ShowOnlineButtons() {
  StartButtonRow({"BackButton", "RetryButton", "ProceedButton"});
  menu::AddProceedButton(Items, Main);
}

void RaceResultsHurlbolt::OnReceiveResults() {
  Game.Log("RaceResultsHurlbolt:OnReceiveResults");
  // The reply to an earlier run's upload, which reaches whichever screen is up, brings no highscores here.
  if (Result->Uploads->Results()) {
    core::EndThread(TimeOutThread);
    ShowOnlineButtons();
  }
}

void RaceResultsHurlbolt::OnConnectFailed() {
  Game.Log("RaceResultsHurlbolt:OnConnectFailed");
  // Nor does an earlier run's failure take away the highscores that came.
  if (!Result->Uploads->Results()) {
    core::EndThread(TimeOutThread);
    ShowOfflineButtons();
  }
}

void RaceResultsHurlbolt::MouseClick(const platform::Item& item, platform::Point position) {
  // Noted before ShowNextUnlock, which may close the popup. Read afterwards, the click that closed
  // the last message would look like a press on a button.
  PressedOnPopup = PopupVisible;
  if (PopupVisible) {
    ShowNextUnlock();
    return;
  }
  Game.Log("^3Mouse Click: ^7" + item->Id());
  AfterRunScreen::MouseClick(item, position);
}

void RaceResultsHurlbolt::MouseRelease(const platform::Item& item, platform::Point position) {
  Game.Log("^3Mouse Click: ^7" + item->Id());
  // The exchange also clears the mark, so it holds for one release only.
  if (!std::exchange(PressedOnPopup, false)) {
    AfterRunScreen::MouseRelease(item, position);
  }
}

void RaceResultsHurlbolt::Goto(std::string_view id) {
  if (id == "back") {
    LeaveForMenus(Game);
  } else if (id == "proceed") {
    ShowHighscoreMenu();
  } else {
    AfterRunScreen::Goto(id);
  }
}

void RaceResultsHurlbolt::ShowHighscoreMenu() {
  if (Result->Uploads->Results()) {
    SwitchTo<HighscoreMenu>();
  } else {
    Refuse();
  }
}

}  // namespace run
