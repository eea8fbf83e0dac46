/*
 * Types into the developer console and checks its edit line, its history and its log. The fixture
 * opens the console on construction, so a test starts with it open and Toggle closes it. EditLine
 * gives the input with the caret as a bar, and After does so following one key press.
 */
#include <set>

#include "game/menu/Stage.h"
#include "platform/EntryPoints.h"

namespace menu {
namespace {

struct ConsoleTest : StageTest {
  ConsoleTest() { Toggle(); }

  void Toggle() { Play.Press("RVK_GRAVE"); }
  /// With the caret as a bar, whichever way it has blinked. The tests type no blanks.
  std::string EditLine() {
    std::string line = Play.Text("name:ConsoleInput");
    // One of the two looks has to be in the line; with neither, replace would throw.
    return line.replace(line.find_first_of("_ "), 1, "|");
  }
  std::string After(std::string_view key) {
    Play.Press(key);
    return EditLine();
  }
};

TEST_F(ConsoleTest, EditsByWholeCharacters) {
  Play.Type("aé€");
  EXPECT_EQ(After("RVK_RIGHT"), "aé€|");
  EXPECT_EQ(After("RVK_LEFT"), "aé|€");
  Play.Type("\bx");
  EXPECT_EQ(EditLine(), "ax|€");
  // One backspace more than there are characters before the caret; the third finds nothing to
  // delete.
  Play.Type("\b\b\b");
  EXPECT_EQ(After("RVK_LEFT"), "|€");
  EXPECT_EQ(After("RVK_RIGHT"), "€|");
}

TEST_F(ConsoleTest, KeepsARepeatedLineOnceAndEditsACopyOfARecalledOne) {
  Play.Type("one\rtwo\rtwo\r");
  EXPECT_EQ(After("RVK_DOWN"), "|");
  EXPECT_EQ(After("RVK_UP"), "two|");
  EXPECT_EQ(After("RVK_UP"), "one|");
  EXPECT_EQ(After("RVK_UP"), "one|");
  // Typing turns the recalled line into a new one at the end of the history: the stored one is
  // still found further up, and two steps down lead back to ones.
  Play.Type("s");
  EXPECT_EQ(After("RVK_UP"), "two|");
  EXPECT_EQ(After("RVK_UP"), "one|");
  Play.Press("RVK_DOWN");
  EXPECT_EQ(After("RVK_DOWN"), "ones|");
}

TEST_F(ConsoleTest, ShowsTheLast51LinesUntilItIsCleared) {
  const auto shown = [this](int line) { return Play.Shown("id:Line " + std::to_string(line)); };
  for (int line = 1; line <= 52; ++line) {
    Game.Log("Line " + std::to_string(line));
  }
  EXPECT_FALSE(shown(1));
  EXPECT_TRUE(shown(2));

  const double top = Play.Area("id:Line 45").Top;
  // Scrolling by -100 moves the lines down by 100. The 500 the other way goes further than there
  // is to scroll and stops at the starting place.
  for (auto [delta, shift] : {std::pair{-100, 100}, {500, 0}}) {
    Game.Host.EntryPoints.Console->ConsoleScroll(delta);
    EXPECT_DOUBLE_EQ(Play.Area("id:Line 45").Top, top + shift);
  }

  Play.Type("cls()\r");
  EXPECT_FALSE(shown(52));
}

TEST_F(ConsoleTest, ItsKeysAndCaretSurviveAReset) {
  Play.Type("Reset()\r");
  EXPECT_EQ(After("RVK_UP"), "Reset()|");
  std::set<std::string> looks;
  // Four looks 0.3 seconds apart have to catch both states of the caret, which shows that it still
  // blinks.
  for (int sample = 0; sample < 4; ++sample) {
    Play.Wait(0.3);
    looks.insert(Play.Text("name:ConsoleInput"));
  }
  EXPECT_EQ(looks, (std::set<std::string>{"Reset()_", "Reset() "}));
}

TEST_F(ConsoleTest, LeavesKeysAndTypingAloneWhileClosed) {
  Play.Type("ab");
  Toggle();
  Play.Press("RVK_LEFT");
  Play.Type("c");
  Toggle();
  EXPECT_EQ(EditLine(), "ab|");
}

}  // namespace
}  // namespace menu
