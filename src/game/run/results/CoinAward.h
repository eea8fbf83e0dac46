#pragma once

#include "game/core/Scope.h"
#include "platform/Layouts.h"

namespace menu {
struct Context;
}

namespace run {

/// Counts a run's coins into the wallet one by one, whether or not the player stays to watch.
class CoinAward {
 public:
  explicit CoinAward(const menu::Context& game) : Game(game) {}

  /// Shows the balance, now and as it grows, in a text and in its flashing copy.
  void ShowIn(platform::Item balance, platform::Item flash);
  void Pay(int coins);
  /// Pays at once what is still to be counted.
  void Settle();

 private:
  void ShowBalance();

  const menu::Context& Game;
  platform::Item Balance;
  platform::Item BalanceFlash;
  int Owed = 0;
  core::Scope Counting;
};

}  // namespace run
