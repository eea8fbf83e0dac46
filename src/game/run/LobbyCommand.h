#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/run/Player.h"

namespace menu {
struct Context;
}

namespace run {

/// What the server of a multiplayer run tells its lobby. It travels as table text and is only ever data.
struct LobbyCommand {
  enum class Action { StartRace, HandOver };

  static constexpr int Channel = 1;

  /// Nothing for a text that is not one of the two commands.
  static std::optional<LobbyCommand> Parse(std::string_view text);
  [[nodiscard]] std::string Text() const;
  /// To everyone in the run's lobby, the server included.
  void Send(const menu::Context& game) const;

  Action What = Action::StartRace;
  /// The final rows of a hand-over.
  std::vector<FinalPlayer> Players;
};

}  // namespace run
