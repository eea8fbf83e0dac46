#pragma once

#include <map>

#include "game/core/Scope.h"
#include "game/menu/Context.h"

namespace online {

enum class Reward { Like, Rate };

/// Pays the one-time coin rewards. It outlives their popups, so that a claimed reward is always paid.
class Rewards {
 public:
  explicit Rewards(menu::Context& game) : Game(game) {}

  [[nodiscard]] static int AmountOf(Reward reward);

  /// Opens the reward's web page and, a moment later, pays, saves and opens the main menu, unless the player
  /// is in a run by then. Does nothing for a reward that is paid or on its way.
  void Claim(Reward reward);
  /// Pays at once what is on its way.
  void Settle();

 private:
  void OpenPage(Reward reward) const;
  void Pay(Reward reward);
  void ReturnToMainMenu() const;

  menu::Context& Game;
  std::map<Reward, core::Thread> Waiting;
  core::Scope Lifetime;
};

}  // namespace online
