/*
 * Connects the host's console to the game's parts. A map gives each command name a handler, and
 * registering wraps that handler so that the text after the name is parsed as a table and passed
 * on as numbered arguments. The handlers refer into one Logic, so they must be out of the host
 * before that Logic is gone; its destructor clears them for this reason.
 */
#include "game/app/ConsoleCommands.h"

#include <fmt/core.h>

#include <charconv>
#include <functional>
#include <map>
#include <string>

#include "game/app/Logic.h"
#include "game/core/Developer.h"
#include "game/core/TableText.h"
#include "game/menu/Console.h"
#include "game/online/steam/SteamHooks.h"
#include "game/run/Run.h"
#include "platform/Console.h"
#include "platform/LevelSession.h"
#include "platform/Modules.h"
#include "platform/System.h"

namespace app {
namespace {

/// A command's arguments, counted from 1.
class Arguments {
 public:
  explicit Arguments(const core::Table& values) : Values(values) {}

  [[nodiscard]] core::TableValue At(double position) const { return Values.Get(position); }
  [[nodiscard]] std::string Text(double position) const { return At(position).Text().value_or(""); }
  /// 0 for what is no such number. One of more than 14 digits, such as a lobby's id, must be put in quotes.
  template <class Integer>
  [[nodiscard]] Integer Whole(double position) const {
    // A quoted argument supplies its text, anything else its serialized form, so 7 and "7" both
    // give 7. The whole text must be digits: for 12ab the parser stops at the a and the result is
    // 0. A number too large for Integer also gives 0, because from_chars then leaves the variable
    // untouched.
    const std::string text = At(position).Text().value_or(core::Serialize(At(position)));
    Integer number = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
  }

 private:
  // Borrowed from the parsed table, so a handler may use its arguments during the call but must
  // not keep them.
  const core::Table& Values;
};

using Commands = std::map<std::string, std::function<void(const Arguments&)>>;

/// For a command that takes no arguments.
auto Plain(std::function<void()> action) {
  return [action = std::move(action)](const Arguments&) { action(); };
}

// The handlers capture these local references by reference, which binds them to the objects behind
// and not to this function's frame. They therefore stay usable after the return, for as long as
// the Logic lives.
Commands MakeCommands(Logic& logic) {
  const platform::Services& host = logic.Context.Host;
  content::Content& content = logic.Content;
  online::SteamHooks& steam = *logic.Online.Steam;
  return {
      {"gb",
       Plain([&] { logic.Context.Log(fmt::format("{} KB in use", host.System.MemoryInUse() / 1024)); })},
      {"ScriptRefresh", Plain([&] { host.Modules.Run(MainModule); })},
      {"Reset", Plain([&] { logic.Reset(); })},
      {"refreshactivemenu", Plain([&] { logic.RefreshActiveMenu(); })},
      {"cls", Plain([&] {
         // Tested at each call, since the console is made after the commands are registered, and
         // only on Win32.
         if (logic.ActiveConsole) {
           logic.ActiveConsole->cls();
         }
       })},

      {"StartStunt", [&](const Arguments& arguments) { logic.Navigator.StartStunt(arguments.Text(1)); }},
      {"SkipIntro", Plain([&] { host.Session.TriggerTarget("SkipIntro"); })},
      {"Win", Plain([&] { logic.Run->Win(); })},

      {"UnlockSelectedRace", Plain([&] { content.UnlockSelectedRace(); })},
      {"UnlockSelectedChapter", Plain([&] { content.UnlockSelectedChapter(); })},
      {"UnlockSelectedGameMode", Plain([&] { content.UnlockSelectedGameMode(); })},
      {"UnlockAll", Plain([&] { content.UnlockAll(); })},
      {"PrintCarClasses", Plain([&] { content.Hurlbolt.PrintCarClasses(); })},
      {"PrintCars", Plain([&] { content.Hurlbolt.PrintCars(); })},

      {"steam_getfriendbyname",
       [&](const Arguments& arguments) {
         logic.Context.Log(std::to_string(steam.steam_getfriendbyname(arguments.Text(1))));
       }},
      {"steam_invitefriend",
       [&](const Arguments& arguments) {
         steam.steam_invitefriend(arguments.Whole<platform::LobbyId>(1), arguments.Text(2));
       }},
      {"steam_joinlistedlobby",
       [&](const Arguments& arguments) { steam.steam_joinlistedlobby(arguments.Whole<int>(1)); }},

      {"GetCamPlane", Plain([&] { core::GetCamPlane(host); })},
      {"BindCar", Plain([&] { core::BindCar(host, logic.Lifetime, logic.Context.GameThread); })},
      {"ListMembers", [&](const Arguments& arguments) { core::ListMembers(host.Log, arguments.At(1)); }},
  };
}

}  // namespace

void RegisterConsoleCommands(Logic& logic) {
  const menu::Context& game = logic.Context;
  Commands commands = MakeCommands(logic);

  // Looking the name up inserts it with an empty handler, so the loop below lists this command
  // too. The reference stays valid because a map does not move its entries.
  auto& listFunctions = commands["ListFunctions"];
  std::vector<std::string> names;
  for (const auto& [name, command] : commands) {
    names.push_back(name);
  }
  listFunctions = Plain([&game, names] { core::ListFunctions(game.Host.Log, "the console", names); });

  for (const auto& entry : commands) {
    // The entry is copied into the callback, because the local map is gone by the time a command
    // arrives.
    game.Host.Console.Register(entry.first, [&game, entry](std::string_view text) {
      // The braces make a table of the text: 3, "x" becomes {3, "x"}, with 3 at position 1 and "x"
      // at 2.
      const core::TableValue values = core::UnSerialize(fmt::format("{{{}}}", text));
      if (values.Record() == nullptr) {
        game.Log(fmt::format("^1The arguments of {} cannot be read; texts go in quotes", entry.first));
      } else {
        entry.second(Arguments(*values.Record()));
      }
    });
  }
}

}  // namespace app
