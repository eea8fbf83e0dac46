#include "playtest/pilot/Monkey.h"

#include <array>
#include <string_view>

#include "host/frame/Host.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/Targets.h"

namespace playtest {
namespace {

enum class Move { Press, Hold, Click, Drag, Type, Wait };

// What is listed twice comes twice as often.
constexpr std::array Moves = {Move::Press, Move::Press, Move::Press, Move::Hold, Move::Click, Move::Click,
                              Move::Click, Move::Click, Move::Drag,  Move::Type, Move::Wait,  Move::Wait};
constexpr std::array Keys = {
    "RVK_RETURN", "RVK_RETURN", "RVK_RETURN", "RVK_ESCAPE",   "RVK_UP",  "RVK_UP",   "RVK_DOWN", "RVK_LEFT",
    "RVK_RIGHT",  "RVK_SPACE",  "RVK_LSHIFT", "RVK_LCONTROL", "RVK_TAB", "RVK_BACK", "RVK_C",    "RVK_R"};
constexpr std::array Typings = {"a", "Z", "7", " ", "é", "%s", "\"", "&", "\b", "\r"};
constexpr int LongestWaitFrames = 60;
constexpr int LongestDrag = 400;

}  // namespace

void Monkey::Play(int steps) {
  for (int step = 0; step < steps; ++step) {
    Step();
    if (Pilot.HasQuit()) {
      Pilot.Restart();
    }
  }
}

void Monkey::Step() {
  const std::string_view key = Keys[Below(Keys.size())];
  switch (Moves[Below(Moves.size())]) {
    case Move::Press:
      Pilot.Press(key);
      break;
    case Move::Hold:
      Pilot.Down(key);
      Pilot.Frames(1 + Below(LongestWaitFrames));
      Pilot.Up(key);
      break;
    case Move::Click:
      Pilot.ClickAt(Spot());
      break;
    case Move::Drag: {
      const auto from = Spot();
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

int Monkey::Below(std::size_t limit) { return limit == 0 ? 0 : static_cast<int>(Dice() % limit); }

platform::Point Monkey::Spot() {
  const auto buttons = ButtonAreas(Pilot.Host());
  const auto screen = Pilot.Host().VirtualSize();
  const bool anywhere = buttons.empty() || Below(4) == 0;
  const auto area =
      anywhere ? platform::Rect{0, 0, screen.Width, screen.Height} : buttons[Below(buttons.size())];
  return {area.Left + Below(static_cast<std::size_t>(area.Width)),
          area.Top + Below(static_cast<std::size_t>(area.Height))};
}

}  // namespace playtest
