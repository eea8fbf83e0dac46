/*
 * Feeds score events and body hits to the scoring and checks points, popups and medals. Sheet
 * joins a player, the medals and the scoring, and stands in as their display, so what would be
 * drawn ends up in its fields. Each Sheet starts with its own score and limits, but sheets on one
 * rig share the stunt, whose goal index carries medals from one to the next.
 */
#include <gmock/gmock.h>

#include "game/core/Palette.h"
#include "game/run/RunRig.h"
#include "game/run/scoring/Breakdown.h"
#include "game/run/scoring/Medals.h"
#include "game/run/scoring/ScoreDisplay.h"
#include "game/run/scoring/ScoreTypes.h"
#include "game/run/scoring/Scoring.h"

namespace run {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// A scoring whose display is a notebook.
struct Sheet : ScoreDisplay {
  explicit Sheet(RunRig& rig)
      : Scorer{.Car = rig.Car},
        Goals(rig.RiggedGame, rig.Stunt(), *this),
        Score(rig.RiggedGame, Scorer, Goals, *this) {}

  void ShowScore(double /*score*/) override {}
  void ShowGoal(int /*goalIndex*/, double goalScore) override { Goal = goalScore; }
  void ShowPopup(const PopupStyle& style, std::string_view text) override {
    Style = style;
    Popups.emplace_back(text);
  }
  void ShowBonePopup(std::string_view /*group*/, std::string_view text) override {
    Popups.emplace_back(text);
  }

  void Repeat(int times, int type, double points) {
    while (times-- > 0) {
      Score.StuntScore(type, points);
    }
  }

  // The recording fields come first because members are built in this order: they are ready should
  // Goals or Score call the display while being constructed. Scorer precedes Goals and Score for
  // the same reason.
  std::vector<std::string> Popups;
  PopupStyle Style;
  double Goal = 0;
  Player Scorer;
  Medals Goals;
  Scoring Score;
};

TEST(Scoring, EachKindOfObjectHasItsTextAndItsLimit) {
  struct Case {
    std::vector<int> Types;
    double Score;
    double Bonus;
    std::vector<std::string> Popups;
  };
  // Points of 100.4 count as 100. A type with a limit ignores its repeats, as 9 does, while 29 and
  // 30 keep separate counts, giving 1, 1 and then 2 cacti. Coins and type 50 add to the score but
  // not to the bonus.
  const Case cases[] = {
      {{3, 3}, 200, 200, {"100", "100"}},
      {{6, 6}, 200, 200, {"+100 Bullseye!", "+100 Bullseye!"}},
      {{9, 9}, 100, 100, {"100"}},
      {{10}, 100, 100, {"empty"}},
      {{11, 11}, 200, 200, {"+100 Ambulance", "2 Ambulance"}},
      {{14, 14}, 100, 100, {"+100 Ignition!"}},
      {{21, 22, 21}, 200, 200, {"+100 Close shave!", "+100 Close shave!"}},
      {{29, 30, 29}, 300, 300, {"1 Cactus", "1 Cactus", "2 Cacti"}},
      {{46}, 100, 100, {"Hole in one!"}},
      {{49, 49}, 36, 12, {"+12 Height"}},
      {{50}, 100, 0, {}},
      {{101, 103}, 200, 0, {"100", "100"}},
  };
  RunRig rig;
  // Type 49 takes its points from this height, where 12.7 becomes 12, and not from the points
  // passed in.
  rig.Car->Driver->Bones[3].y = 12.7F;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Types.front());
    Sheet sheet(rig);
    for (const int type : test.Types) {
      sheet.Score.StuntScore(type, 100.4);
    }
    EXPECT_EQ(sheet.Scorer.Score, test.Score);
    EXPECT_EQ(Breakdown(sheet.Scorer).Bonus, test.Bonus);
    EXPECT_THAT(sheet.Popups, ElementsAreArray(test.Popups));
  }
}

TEST(Scoring, EveryScoreTypeHasItsTexts) {
  RunRig rig;
  for (int type = 0; type <= RedCoin; ++type) {
    for (const std::string_view key : FindScoreType(type).Keys) {
      // Translate gives back the key itself when it has no text for it. Keys without the prefix
      // are not checked.
      EXPECT_TRUE(!key.starts_with("scoretype_") || rig.Translate(key) != key) << key;
    }
  }
}

TEST(Scoring, CoinsGrowWithTheirPointsAndPenaltiesAreRed) {
  RunRig rig;
  // With gold already earned no medal popup can appear, so the last popup and style are those of
  // the event just scored.
  rig.Stunt().GoalIndex = content::Mission::GoldMedal;
  Sheet sheet(rig);
  sheet.Score.StuntScore(YellowCoin, 0);
  EXPECT_THAT(sheet.Scorer.CoinScore, IsEmpty());
  // The popup's time steps up at 250, 500 and 1000 points, and 249 is just below the first step.
  for (const auto& [points, seconds] : {std::pair{249, 2}, {250, 3}, {500, 4}, {1000, 5}}) {
    sheet.Score.StuntScore(OrangeCoin, points);
    EXPECT_EQ(sheet.Style.Seconds, seconds) << points;
  }
  sheet.Score.StuntScore(6, -50);
  EXPECT_EQ(sheet.Style.TextColor, core::Red);
  EXPECT_EQ(sheet.Popups.back(), "-50 Bullseye!");
}

TEST(Scoring, GrindsAndPinsStopPayingAfterTheirBonus) {
  RunRig rig;
  Sheet grinds(rig);
  grinds.Repeat(12, 17, 50);
  // Twelve grinds of 50 would make 600, but the score stops at 550. Each grind still yields a
  // yellow coin, so the coin count reaches 12.
  EXPECT_EQ(grinds.Scorer.Score, 550);
  EXPECT_EQ(Breakdown(grinds.Scorer).Yellow.Count, 12);
  EXPECT_TRUE(rig.Logged("score Type 101"));
  EXPECT_THAT(grinds.Scorer.BonusItemScore[17], ElementsAre(ScoreRecord{17, 500}));

  Sheet pins(rig);
  pins.Repeat(11, BowlingPin, 100);
  // The pin bonus is booked by this separate call after the pins have fallen. It shows in the
  // breakdown's bonus of 5600, while the score stays at 1000.
  pins.Score.RecordPinBonus();
  EXPECT_EQ(pins.Scorer.Score, 1000);
  EXPECT_THAT(pins.Popups, ElementsAre("+100 Strike!", "11 Pins"));
  EXPECT_EQ(Breakdown(pins.Scorer).Bonus, 100 + 5500);
  EXPECT_THAT(rig.Level.Fired, ElementsAre("OverviewCam"));
}

// A hit gives one point per 25,000, rounded, and at most 40. So 12,499 gives 0, 2,000,000 is cut
// to 40 and 50,000 gives 2. Knee and hip share the left leg, whose popup shows the sum, 40 + 10 =
// 50.
TEST(Scoring, BodyHitsAreGroupedCappedAndIgnoredAtRest) {
  RunRig rig;
  Sheet sheet(rig);
  sheet.Score.CharacterDamage(12'499, "Neck");
  sheet.Score.CharacterDamage(2'000'000, "LeftKnee");
  sheet.Score.CharacterDamage(250'000, "LeftHip");
  sheet.Score.CharacterDamage(50'000, "Wing");
  // Once the driver's stop timer is running, hits no longer count, so the head gets no second
  // popup.
  rig.Car->Driver->Stopping = 0.1;
  sheet.Score.CharacterDamage(250'000, "Head");

  EXPECT_THAT(sheet.Popups, ElementsAre("Head: 0", "Left leg: 40", "Left leg: 50", "Wing: 2"));
  EXPECT_EQ(sheet.Scorer.Score, 52);
  // The wing belongs to no body group: its 2 points count in AllBones but not in Body.
  EXPECT_EQ(Breakdown(sheet.Scorer).Body(), 50);
  EXPECT_EQ(Breakdown(sheet.Scorer).AllBones, 52);
}

TEST(Scoring, BodyHitsAreLimitedToAThousandPointsASecond) {
  RunRig rig;
  Sheet sheet(rig);
  for (int hit = 0; hit < 30; ++hit) {
    sheet.Score.CharacterDamage(1'000'000, "Head");
  }
  // Thirty hits of 40 would make 1200, but the score stops at 1000 until Update has moved past the
  // second. The next hit then counts in full.
  EXPECT_EQ(sheet.Scorer.Score, 1000);
  sheet.Score.Update(1.01);
  sheet.Score.CharacterDamage(1'000'000, "Head");
  EXPECT_EQ(sheet.Scorer.Score, 1040);
  // The buffered points include those the limit held back: 31 hits of 40 make 1240.
  EXPECT_EQ(sheet.Score.BufferedPoints(), 31 * 40);
}

TEST(Medals, OneStepPerEventFromWhereEarlierRunsLeftOff) {
  RunRig rig;
  Sheet first(rig);
  first.Score.StuntScore(50, 4000);
  EXPECT_EQ(first.Scorer.EarnedMedal, Medal::Bronze);
  EXPECT_EQ(first.Goal, 2000);
  // Events worth 0 points still move the medals on. The first two bring silver and gold, and the
  // third finds nothing left to earn.
  first.Repeat(3, 50, 0);
  EXPECT_THAT(first.Popups, ElementsAre("Bronze medal!", "Silver medal!", "Gold medal!"));
  EXPECT_EQ(first.Goal, 4000);

  rig.Stunt().GoalIndex = content::Mission::GoldMedal;
  rig.Stunt().HighestScore = 4321;
  Sheet later(rig);
  // With gold from an earlier run the goal is the stunt's highest score, and beating it earns no
  // medal.
  later.Score.StuntScore(50, 9000);
  EXPECT_EQ(later.Goal, 4321);
  EXPECT_EQ(later.Scorer.EarnedMedal, std::nullopt);
}

}  // namespace
}  // namespace run
