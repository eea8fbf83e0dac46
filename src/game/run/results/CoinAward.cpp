/*
 * Adds a run's coins to the wallet one at a time, with a sound and a flash for each, while Owed
 * holds the unpaid rest for Settle to add in one go. The wait at the start of Pay gives the caller
 * time to name the text items through ShowIn, which each payment writes to.
 */
#include "game/run/results/CoinAward.h"

#include "game/content/Content.h"
#include "game/core/Audio.h"
#include "game/menu/Context.h"
#include "game/run/Effects.h"

namespace run {
namespace {

constexpr double TicksBeforeCount = 30;
constexpr double TicksForCount = 120;

}  // namespace

void CoinAward::ShowIn(platform::Item balance, platform::Item flash) {
  Balance = std::move(balance);
  BalanceFlash = std::move(flash);
  ShowBalance();
}

void CoinAward::Pay(int coins) {
  Owed += coins;
  Counting.Run(Game.PhysicsThread, [this, coins]() -> core::Task {
    co_await Game.PhysicsThread.Wait(TicksBeforeCount);
    for (int paid = 0; paid < coins; ++paid) {
      --Owed;
      Game.Content.TapJoy.AddCoinCount(1);
      Flash(BalanceFlash, 3);
      ShowBalance();
      Game.Audio.PlaySound("Bling.wav");
      // The count lasts 120 ticks whatever the amount: 40 coins wait 3 ticks each. With zero coins
      // the loop body, and so this division, is not reached.
      co_await Game.PhysicsThread.Wait(TicksForCount / coins);
    }
  });
}

void CoinAward::Settle() {
  Counting.Restart();
  Game.Content.TapJoy.AddCoinCount(std::exchange(Owed, 0));
  ShowBalance();
}

void CoinAward::ShowBalance() {
  const std::string text = std::to_string(Game.Content.TapJoy.GetCoinCount());
  Balance->SetText(text);
  BalanceFlash->SetText(text);
}

}  // namespace run
