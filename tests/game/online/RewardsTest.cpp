/*
 * Checks that a reward for visiting a page is paid exactly once, after a delay, and that paying it
 * does not disturb what the player has moved on to. The tests click the popup's button, let game
 * time pass or interrupt it, and compare coins, log and screen. The last test covers the daily
 * missions screen, whose confirmation must keep input from the controls beneath it.
 */
#include "game/online/OnlineRig.h"
#include "game/online/rewards/DailyMissions.h"

namespace online {
namespace {

using platform::Device;

constexpr std::string_view Proceed = "key:button_proceed";

TEST(Rewards, EachOpensItsPlatformsPageAndIsPaidOnce) {
  const struct {
    Device Platform;
    std::string Popup;
    std::string Page;
  } cases[] = {{Device::Win32, "FaceBookLikePopup", "FacebookPage"},
               {Device::Win32, "GooglePlayRatePopup", "StorePage"},
               {Device::Android, "FaceBookLikePopup", "FacebookPageMobile"},
               {Device::Android, "GooglePlayRatePopup", "StorePageApp"},
               {Device::IOS, "FaceBookLikePopup", ""}};
  // The reward falls due some time after the click, so the coins are unchanged after 1.2 seconds
  // and the main menu follows within another 0.3. Further clicks and a reopened popup before that
  // must not add a second payment.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Popup + " " + row.Page);
    OnlineRig game({.Platform = row.Platform});
    for (const std::string page : {"FacebookPage", "FacebookPageMobile", "StorePage", "StorePageApp"}) {
      game.Set(page, "https://example.invalid/" + page + "/");
    }
    game.Show(row.Popup);
    const int before = game.Coins();
    game.Click(Proceed);
    game.Click(Proceed);
    game.Open(row.Popup);
    game.Click(Proceed);
    game.Wait(1.2);
    EXPECT_EQ(game.Coins(), before);
    game.Until("MainMenu", 0.3);

    game.Show(row.Popup);
    game.Click(Proceed);
    game.Wait(2);
    // Once the reward is paid, a click neither opens the page again nor leaves the popup.
    EXPECT_EQ(game.Screen(), row.Popup);
    EXPECT_EQ(game.TimesLogged("web page"), row.Page.empty() ? 0 : 1);
    // The closing slash keeps FacebookPage from matching the address of FacebookPageMobile.
    EXPECT_TRUE(row.Page.empty() || game.Logged("/" + row.Page + "/"));
    EXPECT_EQ(game.Coins(), before + 500);
    // A second game on the same home folder reads what is stored while the first one is still
    // running.
    EXPECT_EQ(OnlineRig({.Home = game.Home()}).Coins(), before + 500) << "saved at once";
  }
}

TEST(Rewards, AreAlwaysPaidButNeverBreakIntoARun) {
  using Interruption = void (*)(OnlineRig&);
  // Pairs what happens between the click and the payment with the screen expected afterwards. The
  // missions overlay gives way to the main menu, while a run, its pause menu and the highscores
  // stay where they are. Even a restart must not lose the coins.
  const std::pair<Interruption, std::string> cases[] = {
      {[](OnlineRig& game) { game.Open("DailyMissions"); }, "MainMenu"},
      {[](OnlineRig& game) { game.LoadStunt("Stunt11"); }, "HUD_CutsceneBars"},
      {[](OnlineRig& game) { game.Open("InGameMenu"); }, "InGameMenu"},
      {[](OnlineRig& game) { game.Open("HighscoreMenu"); }, "HighscoreMenu"},
      {[](OnlineRig& game) { game.Console("Reset()"); }, "FaceBookLikePopup"},
      {[](OnlineRig& game) { game.Console("refreshactivemenu"); }, "FaceBookLikePopup"},
      {[](OnlineRig& game) { game.Restart(); }, "IntroCompanies"},
  };
  for (const auto& [interrupt, screen] : cases) {
    OnlineRig game;
    game.Show("FaceBookLikePopup");
    const int before = game.Coins();
    game.Click(Proceed);
    interrupt(game);
    game.Wait(1.6);
    EXPECT_EQ(game.Screen(), screen);
    EXPECT_EQ(game.Coins(), before + 500) << screen;
    EXPECT_TRUE(game.Content().TapJoy.IsLiked) << screen;
  }
}

TEST(DailyMissions, TheOverlayHoldsEnterBackUntilItIsAnswered) {
  OnlineRig game;
  game.Show("DailyMissions");
  const platform::Rect panel = game.Area("name:ItemsPanel");
  // The panel's centre lies 24 units above the middle of the screen. With a virtual height of 720
  // that is 288 + 48 = 336.
  EXPECT_DOUBLE_EQ(panel.Top + panel.Height / 2, (game.Context().VirtualSize().Height - 144) / 2 + 48);

  // The cast holds because DailyMissions was shown just before and is the active menu.
  static_cast<DailyMissions*>(game.Context().Menus.ActiveMenu())->ShowConfirm(1);
  // Down and return would reach the back button beneath if the confirmation let them through.
  game.Press("RVK_DOWN");
  game.Press("RVK_RETURN");
  ASSERT_EQ(game.Screen(), "DailyMissions");
  // This button carries the proceed text although its id is no.
  EXPECT_EQ(game.Text("id:no"), game.Translate("button_proceed"));
  game.Click("id:no");
  EXPECT_FALSE(game.Shown("name:FadeScreen"));
  game.Click("key:button_back");
  EXPECT_EQ(game.Screen(), "MainMenu");
}

}  // namespace
}  // namespace online
