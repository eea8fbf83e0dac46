/*
 * Plays the stunt campaign on the content alone and checks what wins, losses and debug commands do
 * to unlocks, rewards, goals and saved progress. Most tests win or lose a stunt by handing Play a
 * score, then look at the chapters, garage items and popups that changed. Restart shows what had
 * been saved by then.
 */
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "game/content/ContentFixture.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using Campaign = ContentFixture;

// Stunt11 asks for 1500. With 1499 the loss and the score are counted in memory, but the restart
// forgets them; with 1500 the win and the newly opened stunt are kept.
TEST_F(Campaign, BronzeWinsAndOnlyAWinUnlocksAndSaves) {
  EXPECT_FALSE(Play("Stunt11", 1499));
  const Mission* stunt = Game->CurrentStunt();
  EXPECT_EQ(stunt->LoseCount, 1);
  EXPECT_EQ(stunt->HighestScore, 1499);
  EXPECT_FALSE(Game->CurrentChapter()->FollowingRace()->Available);
  Restart();
  EXPECT_EQ(Select("Stunt11").HighestScore, 0);

  EXPECT_TRUE(Play("Stunt11", 1500));
  EXPECT_THAT(Game->UnlockPopups, ElementsAre("New stunt: " + Host.Texts.Translate("Stunt13_Title")));
  Restart();
  EXPECT_EQ(Select("Stunt11").WinCount, 1);
  EXPECT_TRUE(Game->CurrentChapter()->FollowingRace()->Available);
}

TEST_F(Campaign, PlayedInOrderItOpensEveryStuntAndRewardAndThenIsWon) {
  int modeWins = 0;
  Game->Hurlbolt.Won = [&] { ++modeWins; };
  for (const Chapter* chapter : Game->Hurlbolt.Chapters) {
    for (const Mission* stunt : chapter->Races) {
      EXPECT_TRUE(stunt->Available) << stunt->Name;
      EXPECT_EQ(modeWins, 0);
      // Exactly the goal is played, so reaching a goal must be enough to win and to open the next
      // stunt.
      EXPECT_TRUE(Play(stunt->Name, stunt->GetGoalScore()));
    }
    EXPECT_EQ(chapter->FollowingRace(), nullptr);
    // A hidden chapter is not marked as completed, even when all its stunts are won.
    EXPECT_EQ(chapter->Completed, !chapter->Hidden);
  }
  EXPECT_EQ(modeWins, 1);
  EXPECT_EQ(Game->Hurlbolt.GetUniqueWinCount(), 43);
  EXPECT_TRUE(std::ranges::all_of(Game->AllCars, &Car::Available));
  EXPECT_TRUE(std::ranges::all_of(Game->Characters, &Character::Available));
}

TEST_F(Campaign, ALockedRewardNamesTheChapterThatUnlocksIt) {
  std::vector<GarageItem*> items(Game->Characters.begin(), Game->Characters.end());
  items.insert(items.end(), Game->MuscleCar.Cars.begin(), Game->MuscleCar.Cars.end());
  for (int number = 1; number <= 7; ++number) {
    // Winning the last stunt of a chapter is enough for its reward; 20000 is above every goal. An
    // item with ChapterUnlockInt 3 must be locked after round 2 and open after round 3.
    Play(Game->Hurlbolt.GetChapter(number)->Races.back()->Name, 20000);
    for (const GarageItem* item : items) {
      EXPECT_EQ(item->Available, item->ChapterUnlockInt <= number) << item->Name << " after " << number;
    }
  }
}

TEST_F(Campaign, AnnouncesEachUnlockOnce) {
  // Stunt15 comes twice: its second win must announce nothing, because the chapter and the driver
  // are already open.
  const std::pair<const char*, std::vector<testing::Matcher<std::string>>> wins[] = {
      {"Stunt15", {StartsWith("Scrapyard complete"), StartsWith("New driver: ")}},
      {"Stunt26", {StartsWith("Cactus Country complete"), StartsWith("New car: ")}},
      {"Stunt36", {StartsWith("Rush Hour complete")}},
      {"Stunt45", {}},
      {"Stunt15", {}},
  };
  for (const auto& [stunt, popups] : wins) {
    Game->UnlockPopups.clear();
    Play(stunt, 20000);
    EXPECT_THAT(Game->UnlockPopups, testing::ElementsAreArray(popups)) << stunt;
  }
}

TEST_F(Campaign, GoalsRiseWithTheMedalsAndFewStuntsHaveTheirOwnGravity) {
  for (const Chapter* chapter : Game->Hurlbolt.Chapters) {
    for (Mission* stunt : chapter->Races) {
      SCOPED_TRACE(stunt->Name);
      ASSERT_EQ(stunt->GoalScores.size(), 3);
      // With less_equal, two equal neighbours count as out of order, so the three scores must
      // truly rise: 1500 followed by 1500 would fail.
      EXPECT_TRUE(std::ranges::is_sorted(stunt->GoalScores, std::less_equal()));
      EXPECT_LE(stunt->GoalScores.back(), stunt->Name == "Stunt63" ? 15000 : 9000);
      std::vector<int> goals;
      for (int medal = Mission::NoMedal; medal <= Mission::GoldMedal; ++medal) {
        stunt->GoalIndex = medal;
        goals.push_back(stunt->GetGoalScore());
      }
      const std::vector<int>& scores = stunt->GoalScores;
      // The medal already held picks the next goal: none gives the first score, bronze the second,
      // silver the third. Gold has nothing above it and stays at the third.
      EXPECT_THAT(goals, ElementsAre(scores[0], scores[1], scores[2], scores[2]));

      const bool lowGravity = chapter->Name == "STUNT_Chapter7" || stunt->Name == "Stunt43";
      // Stunt72 is asked about first, so its 80 wins over the 50 of low gravity. Stunts without a
      // gravity of their own give no value.
      const std::optional<double> gravity = stunt->Name == "Stunt72" ? 80
                                            : lowGravity             ? std::optional<double>(50)
                                                                     : std::nullopt;
      EXPECT_EQ(stunt->GetGravity(), gravity);
    }
  }
}

// Two wins complete the chapter and bring its car, though its first stunt was never opened. Won
// stays false because stunts remain unwon.
TEST_F(Campaign, AChapterEnteredHalfwayIsCompletedButNotWon) {
  const Chapter& chapter = *Game->Hurlbolt.GetChapter(4);
  EXPECT_TRUE(Play("Stunt46", 4000));
  EXPECT_TRUE(Play("Stunt41", 6000));
  EXPECT_TRUE(chapter.Completed);
  EXPECT_FALSE(chapter.Won());
  EXPECT_TRUE(Game->FindCar("WreckonCarTank")->Available);
  EXPECT_FALSE(chapter.GetRace(1)->Available);
}

TEST_F(Campaign, DebugUnlocksNeedAModeAndLeaveTheSelectionAlone) {
  Game->UnlockSelectedRace();
  Game->UnlockSelectedChapter();
  Game->UnlockAll();
  EXPECT_EQ(Game->Hurlbolt.GetWinCount(), 0);

  Mission& current = Select("Stunt23");
  // The largest int leaves no room for another win. UnlockAll has to pass over a stunt that is
  // already won, or the count would overflow.
  current.WinCount = std::numeric_limits<int>::max();
  Game->UnlockAll();
  EXPECT_EQ(Game->Hurlbolt.GetUniqueWinCount(), 43);
  EXPECT_EQ(Game->CurrentStunt(), &current);
  EXPECT_EQ(current.WinCount, std::numeric_limits<int>::max());
}

TEST_F(Campaign, OpeningAStuntOpensEveryOneOfThatNameInTheFirstChapterThatHasIt) {
  GameMode mode(Game->Env, "Trial", [] {});
  Chapter& first = mode.AddChapter("First");
  Chapter& second = mode.AddChapter("Second");
  Mission* twins[] = {&first.AddRace("Twin"), &first.AddRace("Twin")};
  Mission& open = first.AddRace("Open");
  open.Available = true;
  Mission& elsewhere = second.AddRace("Twin");

  // The first call opens both twins and gives two popups. The repeat, the stunt already open and
  // the unknown name add none, and the twin in the second chapter stays locked.
  for (const char* name : {"Twin", "Twin", "Open", "Nowhere"}) {
    mode.UnlockRace(name);
  }
  EXPECT_TRUE(twins[0]->Available && twins[1]->Available);
  EXPECT_FALSE(elsewhere.Available);
  EXPECT_THAT(Game->UnlockPopups, ElementsAre("New race: Twin_Title", "New race: Twin_Title"));
}

}  // namespace
}  // namespace content
