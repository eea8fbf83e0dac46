/*
 * Pays each reward once, a moment after its web page is opened. A claim waits in a map until its
 * timer or `Settle` pays it, and paying sets a flag in the saved game. The map guards against a
 * second claim during the wait, and the flag guards against one afterwards.
 */
#include "game/online/rewards/Rewards.h"

#include "game/content/Content.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Navigator.h"
#include "platform/System.h"
#include "platform/Variables.h"

namespace online {
namespace {

using content::TapJoyLib;

constexpr double PayDelay = 1.5;

struct Terms {
  int Amount;
  // A pointer to the member, so the same code can read and set the flag of either reward.
  bool TapJoyLib::*Paid;
  /// The variables that hold the page's address.
  std::string_view DesktopPage;
  std::string_view AndroidPage;
};

constexpr Terms TermsOf(Reward reward) {
  return reward == Reward::Like
             ? Terms{TapJoyLib::LikeAmount, &TapJoyLib::IsLiked, "FacebookPage", "FacebookPageMobile"}
             : Terms{TapJoyLib::RateAmount, &TapJoyLib::IsRated, "StorePage", "StorePageApp"};
}

}  // namespace

int Rewards::AmountOf(Reward reward) { return TermsOf(reward).Amount; }

void Rewards::Claim(Reward reward) {
  if (Game.Content.TapJoy.*TermsOf(reward).Paid || Waiting.contains(reward)) {
    return;
  }
  OpenPage(reward);
  Waiting[reward] = Lifetime.After(Game.GameThread, PayDelay, [this, reward] {
    Pay(reward);
    ReturnToMainMenu();
  });
}

void Rewards::Settle() {
  while (!Waiting.empty()) {
    // `Pay` erases the entry it is given, which is what ends this loop.
    Pay(Waiting.begin()->first);
  }
}

// On other platforms no page opens, but the claim goes on and is paid.
void Rewards::OpenPage(Reward reward) const {
  const platform::Device device = Game.Host.System.Platform();
  if (device == platform::Device::Win32) {
    Game.Host.System.OpenWebPage(Game.Host.Variables.Get(TermsOf(reward).DesktopPage));
  } else if (device == platform::Device::Android) {
    Game.Host.System.OpenWebPage(Game.Host.Variables.Get(TermsOf(reward).AndroidPage));
  }
}

void Rewards::Pay(Reward reward) {
  // When `Settle` pays early the timer is still pending, and would pay a second time if it were
  // not ended.
  core::EndThread(Waiting[reward]);
  Waiting.erase(reward);
  Game.Content.TapJoy.AddCoinCount(AmountOf(reward));
  Game.Content.TapJoy.*TermsOf(reward).Paid = true;
  // Saves after both changes, so the coins and the flag are written together.
  Game.Content.WriteGameSettings();
}

void Rewards::ReturnToMainMenu() const {
  // Without a screen a level is loading.
  menu::MenuScreen* screen = Game.Menus.ActiveMenu();
  if (screen == nullptr || Game.Menus.InRun()) {
    return;
  }
  screen->FadeOut();
  Game.Menus.ScrapClose();
  Game.Navigator.Open(menu::ScreenId::MainMenu, screen->Id);
}

}  // namespace online
