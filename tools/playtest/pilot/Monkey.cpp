/*
 * Drives the pilot with random moves drawn from one seeded generator and checks the game's health
 * as it goes. `Play` and `FindWayOut` both loop over `Step`, which runs one move under a watchdog,
 * checks the coins and restarts a game that has quit. Since the order of draws decides what a seed
 * does, adding, removing or reordering one changes all later moves. Keys held across steps are
 * released when either loop ends normally, and the log is searched then and before a restart.
 */
#include "playtest/pilot/Monkey.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "host/frame/Host.h"
#include "host/input/RawInput.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/Targets.h"
#include "playtest/pilot/Watchdog.h"

namespace playtest {
namespace {

enum class Move { Press, MenuKey, Hold, Keep, Click, Drag, Scroll, Type, Wait };

// What is listed twice comes twice as often.
constexpr std::array Moves = {Move::Press, Move::Press, Move::Press,  Move::Press, Move::MenuKey, Move::Hold,
                              Move::Keep,  Move::Click, Move::Click,  Move::Click, Move::Click,   Move::Click,
                              Move::Drag,  Move::Type,  Move::Scroll, Move::Wait,  Move::Wait};
constexpr std::array Keys = {"RVK_RETURN", "RVK_RETURN",   "RVK_RETURN",  "RVK_ESCAPE",     "RVK_UP",
                             "RVK_UP",     "RVK_DOWN",     "RVK_LEFT",    "RVK_RIGHT",      "RVK_SPACE",
                             "RVK_LSHIFT", "RVK_LCONTROL", "RVK_TAB",     "RVK_BACK",       "RVK_C",
                             "RVK_R",      "RVK_XBOX0_A",  "RVK_XBOX0_B", "RVK_XBOX0_START"};
/// Kept down while other things are done, these get the car to the ramp and the driver out.
constexpr std::array KeptKeys = {"RVK_UP", "RVK_UP", "RVK_LCONTROL", "RVK_LSHIFT"};
constexpr std::array Typings = {"a", "Z", "7", " ", "é", "%s", "\"", "&", "\b", "\r"};
constexpr int LongestWaitFrames = 60;
constexpr int LongestDrag = 400;
constexpr int MenuKeyCount = 10;
constexpr int MostNotches = 3;

constexpr std::string_view Home = "MainMenu";
constexpr int MostStepsHome = 2000;
constexpr std::array WaysBack = {"id:back", "id:abort"};
// Real time for one step, including a restart of the game if the move quit it.
constexpr std::chrono::seconds LongestStep(60);

}  // namespace

void Monkey::Play(int steps) {
  for (int step = 0; step < steps; ++step) {
    Step(&Monkey::MakeMove);
  }
  LetGo();
  CheckLog();
}

void Monkey::FindWayOut() {
  for (int step = 0; Pilot.Screen() != Home; ++step) {
    // Checked before the step is made, so exactly 2000 steps are allowed; on the main menu
    // already, none is made.
    if (step == MostStepsHome) {
      throw Failure(fmt::format("a way to {} within {} steps", Home, step),
                    "a dead end at " + Pilot.Screen());
    }
    // The random half can get past screens on which going back does nothing.
    Step(Below(2) == 0 ? &Monkey::Retreat : &Monkey::MakeMove);
  }
  LetGo();
  CheckLog();
}

void Monkey::Step(void (Monkey::*move)()) {
  // Disarmed when the step returns or throws, so each step gets the full time anew.
  const Watchdog watchdog(LongestStep);
  (this->*move)();
  if (Pilot.Coins() < 0) {
    throw Failure("no debts", fmt::format("{} coins", Pilot.Coins()));
  }
  if (Pilot.HasQuit()) {
    // The log must be searched before the restart, as `Logged` only knows lines since the last
    // boot.
    CheckLog();
    Pilot.Restart();
  }
}

void Monkey::CheckLog() const {
  if (constexpr std::string_view error = "Scheduler returned error"; Pilot.Logged(error)) {
    throw Failure("every thread to end well", fmt::format("\"{}\" in the log", error));
  }
}

void Monkey::LetGo() {
  // The set is emptied as it is handed to the loop. Its views point at the literals in `KeptKeys`,
  // so they stay valid.
  for (const std::string_view key : std::exchange(Held, {})) {
    Pilot.Up(key);
  }
}

void Monkey::Retreat() {
  for (const std::string_view button : WaysBack) {
    // A coin is tossed for each button shown. With both visible, back is clicked half the time,
    // abort a quarter, and the back key is pressed in the remaining quarter.
    if (Pilot.Shown(button) && Below(2) == 0) {
      Pilot.Click(button);
      return;
    }
  }
  PressMenuKey(static_cast<int>(platform::MenuKey::Back));
}

void Monkey::PressMenuKey(int action) {
  // The device's name is the prefix of the variable: for a device D and action 3 this reads
  // "D_MenuKeys[3]_0". An empty value means no key, and the move does nothing.
  const auto key = Pilot.Variable(fmt::format("{}_MenuKeys[{}]_0", Pilot.Variable("inputdevice0"), action));
  if (!key.empty()) {
    Pilot.Press(key);
  }
}

void Monkey::MakeMove() {
  // Drawn for every move, even one that needs no key, so each move starts with the same two draws.
  const std::string_view key = Keys[Below(Keys.size())];
  switch (Moves[Below(Moves.size())]) {
    case Move::Press:
      Pilot.Press(key);
      break;
    case Move::MenuKey:
      PressMenuKey(Below(MenuKeyCount));
      break;
    case Move::Hold:
      Pilot.Down(key);
      Pilot.Frames(1 + Below(LongestWaitFrames));
      Pilot.Up(key);
      break;
    case Move::Keep:
      // Drawing a key that is already down releases all kept keys. No frame runs in either case;
      // the following moves provide them.
      if (const std::string_view kept = KeptKeys[Below(KeptKeys.size())]; Held.insert(kept).second) {
        Pilot.Down(kept);
      } else {
        LetGo();
      }
      break;
    case Move::Scroll:
      // Below(7) - 3 gives -3 to 3 notches, 0 among them.
      Pilot.Host().Devices().Scroll(Below(2 * MostNotches + 1) - MostNotches);
      Pilot.Frames();
      break;
    case Move::Click:
      Pilot.ClickAt(Spot());
      break;
    case Move::Drag: {
      const auto from = Spot();
      // Each offset is between -400 and 399. Braces evaluate from left to right, so the horizontal
      // draw comes first on any compiler.
      Pilot.DragFrom(
          from, {1.0 * Below(2 * LongestDrag) - LongestDrag, 1.0 * Below(2 * LongestDrag) - LongestDrag});
      break;
    }
    case Move::Type:
      Pilot.Type(Typings[Below(Typings.size())]);
      break;
    case Move::Wait:
      Pilot.Frames(1 + Below(LongestWaitFrames));
      break;
  }
}

// The remainder is used because the standard fixes the output of mt19937 but not that of its
// distributions, so a seed means the same with every library. A limit of 0 gives 0 without a draw.
int Monkey::Below(std::size_t limit) { return limit == 0 ? 0 : static_cast<int>(Dice() % limit); }

platform::Point Monkey::Spot() {
  const auto buttons = ButtonAreas(Pilot.Host());
  const auto screen = Pilot.Host().VirtualSize();
  // A quarter of the spots, or all when there are no buttons, come from the whole screen.
  const bool anywhere = buttons.empty() || Below(4) == 0;
  const auto area =
      anywhere ? platform::Rect{0, 0, screen.Width, screen.Height} : buttons[Below(buttons.size())];
  // The cast drops fractions: a width of 100.7 gives offsets 0 to 99, and one below 1 gives the
  // left edge.
  return {area.Left + Below(static_cast<std::size_t>(area.Width)),
          area.Top + Below(static_cast<std::size_t>(area.Height))};
}

}  // namespace playtest
