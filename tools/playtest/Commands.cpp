/*
 * Runs a line of a playtest script against a stage. `RunCommand` looks up the first word in a
 * table and hands the rest of the line to that entry, which takes its arguments off it. `expect`
 * does the same again with a second table, and `repeat` feeds its remainder back into
 * `RunCommand`. A mismatch or a malformed line throws `Failure`, which is given what was expected
 * and then what was found.
 */
#include "playtest/Commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "host/system/SettingsText.h"
#include "playtest/Arguments.h"

namespace playtest {
namespace {

using host::Quoted;

// Lambdas without captures convert to plain function pointers, which lets both tables be
// `constexpr`.
struct Command {
  std::string_view Name;
  void (*Run)(Stage& stage, Arguments& line);
};

// `kind` tells what was expected if the name is unknown. Surplus arguments are refused only after
// the command has run, so `wait 1 x` waits first and then fails.
void RunFrom(std::span<const Command> commands, std::string_view kind, Stage& stage, Arguments& line) {
  const auto name = line.Word();
  const auto command = std::ranges::find(commands, name, &Command::Name);
  if (command == commands.end()) {
    throw Failure(kind, Quoted(name));
  }
  command->Run(stage, line);
  line.End();
}

std::string Json(std::string_view text) {
  std::string json = "\"";
  for (const unsigned char letter : text) {
    if (letter == '"' || letter == '\\') {
      json += '\\';
    }
    json += letter < ' ' ? fmt::format("\\u{:04x}", letter) : std::string(1, static_cast<char>(letter));
  }
  return json + "\"";
}

std::string Json(const std::vector<std::string>& texts) {
  std::string list;
  for (const auto& text : texts) {
    // A quoted text has at least its two quotes, so the list is empty only before the first item.
    list += (list.empty() ? "" : ", ") + Json(text);
  }
  return "[" + list + "]";
}

/// Turns `\b` and `\r` into backspace and return, and `\\` into one backslash.
std::string Typed(std::string_view text) {
  // The two strings are matched by position. An unknown escape such as `\x` and a lone backslash
  // at the end stay as they are. A known escape skips its letter, so `\\b` gives a backslash and a
  // "b", not a backspace.
  constexpr std::string_view letters = "br\\";
  constexpr std::string_view characters = "\b\r\\";
  std::string typed;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto escape = text[at] == '\\' && at + 1 < text.size() ? letters.find(text[at + 1]) : letters.npos;
    typed += escape == letters.npos ? text[at] : characters[escape];
    at += escape == letters.npos ? 0 : 1;
  }
  return typed;
}

void ExpectSame(std::string_view what, std::string_view expected, std::string_view found) {
  if (expected != found) {
    throw Failure(fmt::format("{} to be {}", what, Quoted(expected)), Quoted(found));
  }
}

// An entry returns quietly or throws. `shown` compares nothing itself: it asks for the target's
// area, drops it, and leaves any failure to `Area`.
constexpr Command Expectations[] = {
    {"screen",
     [](Stage& stage, Arguments& line) { ExpectSame("the screen", line.Word(), stage.Game.Screen()); }},
    {"coins",
     [](Stage& stage, Arguments& line) {
       ExpectSame("the coins", std::to_string(line.Integer()), std::to_string(stage.Game.Coins()));
     }},
    {"var",
     [](Stage& stage, Arguments& line) {
       // The name is taken in a statement of its own. Both reads move the line forward, and the
       // order in which a call's arguments are evaluated is unspecified.
       const auto name = line.Word();
       ExpectSame(name, line.Rest(), stage.Game.Variable(name));
     }},
    {"text",
     [](Stage& stage, Arguments& line) {
       const auto target = line.Word();
       const auto expected = line.Rest();
       if (const auto found = stage.Game.Text(target); found != host::Unescaped(expected)) {
         ExpectSame(target, expected, found);
       }
     }},
    {"shown", [](Stage& stage, Arguments& line) { std::ignore = stage.Game.Area(line.Rest()); }},
    {"hidden",
     [](Stage& stage, Arguments& line) {
       if (const auto target = line.Rest(); stage.Game.Shown(target)) {
         throw Failure(fmt::format("{} to be hidden", target), "it visible");
       }
     }},
    {"log",
     [](Stage& stage, Arguments& line) {
       if (const auto text = line.Rest(); !stage.Game.Logged(text)) {
         throw Failure("a log line with " + Quoted(text), "none");
       }
     }},
    {"sound",
     [](Stage& stage, Arguments& line) {
       if (const auto name = line.Word(); stage.Game.TimesPlayed(name) == 0) {
         throw Failure(fmt::format("the sound {}", name), Json(stage.Game.SoundsPlayed()));
       }
     }},
    {"no-keys",
     [](Stage& stage, Arguments&) {
       if (const auto keys = stage.Game.UntranslatedTexts(); !keys.empty()) {
         throw Failure("no translation key on the screen", Json(keys));
       }
     }},
};

constexpr Command Commands[] = {
    {"wait", [](Stage& stage, Arguments& line) { stage.Game.Wait(line.Amount()); }},
    {"until",
     [](Stage& stage, Arguments& line) {
       const auto screen = line.Word();
       line.Empty() ? stage.Game.Until(screen) : stage.Game.Until(screen, line.Amount());
     }},
    {"down", [](Stage& stage, Arguments& line) { stage.Game.Down(line.Word()); }},
    {"up", [](Stage& stage, Arguments& line) { stage.Game.Up(line.Word()); }},
    {"press", [](Stage& stage, Arguments& line) { stage.Game.Press(line.Word()); }},
    {"click", [](Stage& stage, Arguments& line) { stage.Game.Click(line.Rest()); }},
    {"drag",
     [](Stage& stage, Arguments& line) {
       // Numbers come off the end, so the last one is read first: `drag Volume bar 40 0` gives 0
       // for down, 40 for right and "Volume bar" as the target.
       const double down = line.LastNumber();
       const double right = line.LastNumber();
       stage.Game.Drag(line.Rest(), {right, down});
     }},
    {"type", [](Stage& stage, Arguments& line) { stage.Game.Type(Typed(line.Rest())); }},
    {"console", [](Stage& stage, Arguments& line) { stage.Game.Console(line.Rest()); }},
    {"open", [](Stage& stage, Arguments& line) { stage.Game.Open(line.Word()); }},
    {"coins", [](Stage& stage, Arguments& line) { stage.Game.SetCoins(line.Integer()); }},
    {"score",
     [](Stage& stage, Arguments& line) {
       const int type = line.Integer();
       stage.Game.Score(type, line.Number());
     }},
    {"hit",
     [](Stage& stage, Arguments& line) {
       const double value = line.LastNumber();
       stage.Game.Hit(line.Rest(), value);
     }},
    {"finish", [](Stage& stage, Arguments&) { stage.Game.Finish(); }},
    {"monkey", [](Stage& stage, Arguments& line) { stage.Monkey.Play(static_cast<int>(line.Amount())); }},
    {"wayout", [](Stage& stage, Arguments&) { stage.Monkey.FindWayOut(); }},
    {"repeat",
     [](Stage& stage, Arguments& line) {
       // A count of 2.9 runs the command twice, and 0 doesn't even look at it. The command is
       // parsed afresh each time, and the first failure ends the loop. Repeats can be nested:
       // `repeat 2 repeat 3 finish` finishes six times.
       const auto times = static_cast<int>(line.Amount());
       const auto command = line.Rest();
       for (int time = 0; time < times; ++time) {
         RunCommand(stage, command);
       }
     }},
    {"restart", [](Stage& stage, Arguments&) { stage.Game.Restart(); }},
    {"shot", [](Stage& stage, Arguments& line) { stage.Game.Shot(std::string(line.Rest())); }},
    {"print",
     [](Stage& stage, Arguments&) {
       // The doubled braces are literal ones to fmt, so this prints one JSON object on a line.
       fmt::print("{{\"screen\": {}, \"coins\": {}, \"texts\": {}}}\n", Json(stage.Game.Screen()),
                  stage.Game.Coins(), Json(stage.Game.Texts()));
       // Output into a pipe is usually held back in a buffer, so a program reading it could wait
       // in vain without the flush.
       std::fflush(stdout);
     }},
    {"expect",
     [](Stage& stage, Arguments& line) { RunFrom(Expectations, "something to check", stage, line); }},
};

}  // namespace

void RunCommand(Stage& stage, std::string_view line) {
  // A blank line fails as well, since the first `Word` finds nothing to take.
  Arguments arguments(line);
  RunFrom(Commands, "a command", stage, arguments);
}

}  // namespace playtest
