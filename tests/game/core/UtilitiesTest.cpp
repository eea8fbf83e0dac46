/*
 * Checks small helpers that the rest of the game builds on: arithmetic, text formatting and
 * splitting, sorted lists, planes, bonus counting, cheat codes and the virtual screen size. The
 * tests are independent of each other and mostly compare plain results at the edges, such as zero,
 * halves, empty input and equal items. Only the cheat and screen size tests need a system fixture,
 * for its log and its variables.
 */
#include <gmock/gmock.h>

#include "game/core/Arithmetic.h"
#include "game/core/BonusValue.h"
#include "game/core/Developer.h"
#include "game/core/Lists.h"
#include "game/core/Plane.h"
#include "game/core/Text.h"
#include "game/core/VirtualSize.h"
#include "game/core/WorldConstants.h"
#include "support/SystemFixture.h"

namespace core {
namespace {

using testing::ElementsAre;

TEST(Arithmetic, WrapsBelowZeroAndRoundsHalvesToEven) {
  EXPECT_EQ(Mod(-1, std::size_t{5}), 4);
  EXPECT_EQ(DecMod(0, 5), 4);
  EXPECT_EQ(Mod(-0.5, 2.0), 1.5);
  // With the bounds crossed the lower one wins: 0 held to at least 5 and at most 3 gives 5.
  EXPECT_EQ(ClampMinMax(0, 5, 3), 5);
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(Round(1.25, 1), 1.2);
  EXPECT_NEAR(HalfSineInterpolate(0.5), 0.5, 1e-9);
}

TEST(Text, TimesCarryIntoTheMinutes) {
  EXPECT_EQ(FormatTime(75.5), "1:15.500");
  EXPECT_EQ(FormatTime(59.9996), "1:00.000");
  EXPECT_EQ(FormatTimeLong(3599.99), "0:59:59");
  EXPECT_EQ(FormatTimeLong(3725), "1:02:05");
  EXPECT_EQ(FormatTimeShort(125), "2:05");
}

TEST(Text, AFormatThatDoesNotFitItsArgumentsShowsAsItIs) {
  EXPECT_EQ(FormatText("%s: %d of %.1f, 100%%", {"Pins", 7.9, 10}), "Pins: 7 of 10.0, 100%");
  EXPECT_EQ(FormatText("%s", {1500}), "1500");
  for (const char* format : {"%s and %s", "%d", "%n", "50%", "%999999999s", "%1.2.3s"}) {
    EXPECT_EQ(FormatText(format, {"text"}), format);
  }
}

TEST(Text, SplitsAndStepsOverWholeCharacters) {
  // The two differ at the ends: explode keeps the empty piece after the last comma, while split
  // drops empty pieces at the start and end and keeps only those in between.
  EXPECT_THAT(*explode(",", "a,,b,"), ElementsAre("a", "", "b", ""));
  EXPECT_FALSE(explode("", "a"));
  EXPECT_THAT(split(",a,;b,", "[,;]"), ElementsAre("a", "", "b"));

  // The characters take 1, 2 and 3 bytes in UTF-8 and so start at 0, 1 and 3. Stepping on from 1
  // and stepping back from the end at 6 both lead to 3.
  const std::string text = "aé€";
  EXPECT_EQ(NextCharacter(text, 1), 3U);
  EXPECT_EQ(NextCharacter(text, text.size()), text.size());
  EXPECT_EQ(PreviousCharacter(text, text.size()), 3U);
  EXPECT_EQ(PreviousCharacter(text, 0), 0U);
}

TEST(Lists, InsertionPlacesCountFromOneAndGoBehindEqualItems) {
  const std::vector<int> sorted = isort(std::vector{3, 1, 2, 2});
  EXPECT_THAT(sorted, ElementsAre(1, 2, 2, 3));
  EXPECT_EQ(bins(sorted, 2), 4);
  EXPECT_EQ(getsortedindex(sorted, 2, std::less()), 4);
  EXPECT_EQ(getsortedindex(std::vector<int>(), 2, std::less()), 1);
  // Unlike the insertion places above, this index counts from zero, and -1 means not found.
  EXPECT_EQ(IndexInTable(sorted, 2), 1);
  EXPECT_EQ(IndexInTable(sorted, 9), -1);
}

TEST(Plane, APointOnItIsOutside) {
  const Plane floor(VectorOne, VectorY);
  EXPECT_FALSE(floor.Contains(VectorY));
  EXPECT_TRUE(floor.Contains(VectorY * 1.01F));
}

TEST(BonusValue, CountsOnlyAboveItsThresholdAndOnlyOnce) {
  std::string calls;
  const auto noting = [&](std::string name) {
    return [&, name](double bonus) { calls += name + NumberText(bonus); };
  };
  // The threshold is 2 and the factor 10. The update before Start is ignored and 2 only equals the
  // threshold, so 3 and 4 are the first to report, as 30 and 40. Succeed ends the count, which
  // leaves Fail without effect.
  BonusValue bonus(2, 10, {[&] { calls += "start"; }, noting(" up"), noting(" won"), noting(" lost")});
  bonus.Update(5);
  bonus.Start();
  bonus.Update(2);
  bonus.Update(3);
  bonus.Update(4);
  bonus.Succeed();
  bonus.Fail();
  EXPECT_EQ(calls, "start up30 up40 won40");
}

TEST(Cheat, AWrongKeyStartsTheCodeOver) {
  constexpr int a = 30;
  constexpr int b = 48;
  constexpr int c = 46;
  constexpr int shift = 42;
  support::SystemFixture system;
  Cheat cheat(system.Log, "abc");
  std::string answers;
  // The second of two a's clears the progress and is not taken as a new first letter, so the b and
  // c after it complete nothing.
  for (const int key : {a, b, c, a, a, b, c, a, shift, b, c, a, b, c}) {
    answers += cheat.KeyInput(key) ? 'y' : '.';
  }
  EXPECT_EQ(answers, "..y..........y");
}

TEST(VirtualSize, KeepsTheScreensShapeThroughFourClamps) {
  // The size is raised to a width of 960 and a height of 640, then lowered to 1366 and 768,
  // scaling both sides each time. For example, 576 x 1024 grows to 960 x 1706.7 and then shrinks
  // to 432 x 768.
  const std::pair<platform::Size, platform::Size> cases[] = {
      {{1024, 576}, {1024 * 640 / 576.0, 640}},
      {{480, 320}, {960, 640}},
      {{320, 240}, {960, 720}},
      {{960, 640}, {960, 640}},
      {{1024, 768}, {1024, 768}},
      {{2048, 1024}, {1366, 683}},
      {{576, 1024}, {432, 768}},
      // The last clamp may take the width below the least, and nothing raises it again.
      {{2048, 2048}, {768, 768}},
  };
  support::SystemFixture system;
  for (const auto& [screen, expected] : cases) {
    SetVirtualRT(system.Variables, screen);
    EXPECT_DOUBLE_EQ(system.Variables.GetNumber("VirtualRTx"), expected.Width);
    EXPECT_DOUBLE_EQ(system.Variables.GetNumber("VirtualRTy"), expected.Height);
  }
}

}  // namespace
}  // namespace core
