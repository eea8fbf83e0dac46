#pragma once

#include "game/run/Player.h"

namespace run {

/// The sums of a player's records. They need not come to the run's score: some points leave no record, and
/// some records add no points.
struct Breakdown {
  struct Coins {
    int Count = 0;
    double Points = 0;
  };

  explicit Breakdown(const Player& player);

  [[nodiscard]] double Body() const { return Head + Torso + Limbs; }
  [[nodiscard]] double CoinPoints() const { return Yellow.Points + Orange.Points + Red.Points; }
  [[nodiscard]] double Total() const { return Body() + CoinPoints() + Bonus; }
  /// What the coins picked up are worth in the wallet, before any upgrade.
  [[nodiscard]] int WalletCoins() const { return Yellow.Count + 2 * Orange.Count + 5 * Red.Count; }

  double Head = 0;
  double Torso = 0;
  double Limbs = 0;
  /// Unlike `Body`, this includes the bones of no group.
  double AllBones = 0;
  Coins Yellow;
  Coins Orange;
  Coins Red;
  double Bonus = 0;
};

}  // namespace run
