/*
 * Converts the server's two lobby commands to table text and back. Text and Parse use the same
 * command names and field keys, so a change to one needs the same change in the other. Send puts
 * the text on the channel that Run::OnLobbyMessage listens to.
 */
#include "game/run/LobbyCommand.h"

#include "game/core/TableText.h"
#include "game/menu/Context.h"
#include "game/menu/SharedState.h"
#include "platform/SteamBridge.h"

namespace run {
namespace {

constexpr const char* StartName = "StartRace";
constexpr const char* HandOverName = "ProceedInternal";

}  // namespace

std::optional<LobbyCommand> LobbyCommand::Parse(std::string_view text) {
  const core::TableValue message = core::UnSerialize(text);
  const auto name = message["Command"].Text();
  if (name == StartName) {
    return LobbyCommand{.What = Action::StartRace};
  }
  // A message without a "Command" text has an empty name, which equals neither constant, so it
  // ends here too.
  if (name != HandOverName) {
    return std::nullopt;
  }
  LobbyCommand command{.What = Action::HandOver};
  // A row with missing fields is kept, with empty texts and a score of 0, so the number of rows
  // stays the same.
  for (const core::TableValue& row : message["Players"].Items()) {
    command.Players.push_back({.Name = row["Name"].Text().value_or(""),
                               .CarName = row["CarName"].Text().value_or(""),
                               .Score = row["Score"].Number().value_or(0)});
  }
  return command;
}

std::string LobbyCommand::Text() const {
  if (What == Action::StartRace) {
    return core::Serialize(core::Table{{"Command", StartName}});
  }
  core::Table rows;
  for (const FinalPlayer& row : Players) {
    rows.Append(core::Table{{"Name", row.Name}, {"CarName", row.CarName}, {"Score", row.Score}});
  }
  return core::Serialize(core::Table{{"Command", HandOverName}, {"Players", rows}});
}

void LobbyCommand::Send(const menu::Context& game) const {
  game.Host.Steam.SendToLobby(game.Shared.Lobby, Channel, Text());
}

}  // namespace run
