/*
 * Checks the game's local high scores, the start of single and career runs, and the hooks that
 * level objects call. The tests share one fixture, whose constructor starts a fresh game on fakes
 * and reads the settings, so no test sees another's progress. The run tests first choose a stunt,
 * car and driver, then look at the data handed over for the start and at what the win callback
 * answers. The object tests drive the hooks by hand in the order init, update or collision, reset.
 */
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "game/content/ContentFixture.h"
#include "game/content/savegame/Snapshot.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LocalScores = ContentFixture;
using RunStart = ContentFixture;
using LevelObjects = ContentFixture;

TEST_F(LocalScores, KeepTheTenBestAndHandBackEveryNewEntry) {
  Highscores& scores = Game->Scores;
  EXPECT_EQ(scores.AddScore({700, "Player"}).Score, 700);
  EXPECT_EQ(scores.Scores.size(), 1);
  for (int score = 100; score <= 900; score += 100) {
    if (score != 700) {
      scores.AddScore({static_cast<double>(score), "Player"});
    }
  }
  // 700 went in first and the loop skips it, so 100 to 900 make nine entries and one place is
  // still free.
  ASSERT_EQ(scores.Scores.size(), 9);
  scores.AddScore({1000, "Player"});

  // Too low for a full list: dropped, but still given back.
  EXPECT_EQ(scores.AddScore({50, "Low"}).Name, "Low");
  EXPECT_EQ(scores.Scores.size(), 10);
  EXPECT_EQ(scores.Scores.back().Score, 100);

  // A new best pushes the tenth out.
  scores.AddScore({5000, "Best"});
  // The list held 1000 down to 100. 5000 goes to the front and 100 drops off, which leaves 200 as
  // the tenth.
  EXPECT_EQ(scores.Scores.size(), 10);
  EXPECT_EQ(scores.Scores.front().Name, "Best");
  EXPECT_EQ(scores.Scores.back().Score, 200);
  EXPECT_TRUE(std::ranges::is_sorted(scores.Scores, std::greater(), &ScoreEntry::Score));
}

// Each file holds just a user id and a score count of 0. Both 0 and -3 must read as no id without
// failing the file, and no id is written back as the int 0, so the field keeps its place.
TEST_F(LocalScores, AUserIdOfNoneIsSavedAsZeroAndNothingBelowOneIsRead) {
  Highscores& scores = Game->Scores;
  for (const int saved : {0, -3}) {
    Snapshot file;
    file.WriteInt(saved);
    file.WriteInt(0);
    scores.Read(file);
    EXPECT_EQ(scores.UserID, std::nullopt) << saved;
    EXPECT_FALSE(file.Failed());
  }
  Snapshot written;
  scores.Write(written);
  EXPECT_EQ(written.Values.front(), decltype(written.Values)::value_type(0));
}

TEST_F(RunStart, SendsThePlayersChoicesAndCountsTheStart) {
  // With no stunt or car chosen yet, the set-up must refuse instead of starting a half-filled run.
  EXPECT_FALSE(Game->SetUpRun(RunStarter::CharacterSelect));

  Select("Stunt24");
  Car* car = Game->FindCar("WreckonCar11");
  Game->Hurlbolt.SetSelectedCar(car);
  Game->Hurlbolt.GetClassSelection().Skin[car->Name] = 3;
  Game->SelectedCharacter->Skin = 2;
  ASSERT_TRUE(Game->SetUpRun(RunStarter::RaceOverview));
  // Coming from the race overview the set-up succeeds but leaves this variable empty. The same
  // call from the character selection goes on to fill the car variables.
  EXPECT_EQ(Host.Variables.Get("ActiveCar"), "");
  ASSERT_TRUE(Game->SetUpRun(RunStarter::CharacterSelect));

  EXPECT_THAT(Game->GameData,
              testing::FieldsAre(std::nullopt, "Kreel", 2, "Stunt24", "1", "0.84", true, 0.25, "WreckonCar11",
                                 3, "pc.xml", "Characters\\Player10", "_C3", 0, IsEmpty()));
  EXPECT_EQ(Host.Variables.Get("ActiveSkin"), "3");
  // Both successful set-ups counted as a drive, the earlier refused one did not.
  EXPECT_EQ(car->DriveCount, 2);
  EXPECT_TRUE(Game->RaceConfig.Win(0, 1500, true));
}

TEST_F(RunStart, ACareerRaceGetsOnlyTheOpponentsThatHaveACar) {
  std::vector<platform::GameData> starts;
  // Catches the set-up in a list instead of starting a run, so the test can count the starts and
  // look inside.
  Game->StartRun = [&](const platform::GameData& setup) { starts.push_back(setup); };
  Career& career = Game->Career;
  EXPECT_FALSE(career.StartCareerRace());

  CareerRace& race = career.CareerRaces.emplace_back(*Game);
  race.SetGameMode(Game->Hurlbolt);
  race.SetChapter("STUNT_Chapter2");
  race.SetRace("Stunt22");
  race.SetPlayerCar(*Game->FindCar("WreckonCar47"));
  race.SetAICount(3);
  race.SetAICarClasses({&Game->MuscleCar, Game->FindCarClass("SportsCar")});
  career.CurrentCareerRace = Career::Length;
  ASSERT_TRUE(career.StartCareerRace());

  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0].Track, "Stunt22");
  EXPECT_EQ(starts[0].PhysicsSpeed, "0.7");
  // Three opponents were asked for, but the count sent has to match the one entry in the AI list
  // below.
  EXPECT_EQ(starts[0].AICount, 1);
  EXPECT_THAT(starts[0].AI,
              ElementsAre(testing::FieldsAre("Rusty", "Characters\\Player10", "WreckonCar03", 1, 0.8)));
  // The first argument decides here: 1 loses and 0 wins. The call with true only tests the result,
  // the one with false counts it and moves the career on from Career::Length to 1.
  EXPECT_FALSE(Game->RaceConfig.Win(1, 0, false));
  EXPECT_TRUE(Game->RaceConfig.Win(0, 0, true));
  EXPECT_TRUE(Game->RaceConfig.Win(0, 0, false));
  EXPECT_EQ(career.CurrentCareerRace, 1);
}

TEST_F(LevelObjects, ACoinSpinsInPlaceUntilItIsReset) {
  struct Placed : platform::LevelObject {
    platform::Matrix GetMatrix() const override { return Matrix; }
    void SetMatrix(const platform::Matrix& matrix) override { Matrix = matrix; }
    platform::Matrix Matrix{1, 0, 0, 0, 1, 0, 0, 0, 1, 5, 6, 7};
  };
  const auto coin = std::make_shared<Placed>();
  const platform::Matrix start = coin->Matrix;
  const auto& hooks = Host.Entries.Objects;
  const auto state = hooks->InitCoin(coin);

  for (int update = 0; update < 10; ++update) {
    hooks->OnCoinUpdate(*state);
  }
  // Ten updates turn the first axis by one radian in total, so an update adds 0.1. The second axis
  // and the position (5, 6, 7) must stay exactly as they were.
  EXPECT_NEAR(glm::dot(coin->Matrix[0], start[0]), std::cos(1.0), 1e-5);
  EXPECT_EQ(coin->Matrix[1], start[1]);
  EXPECT_EQ(coin->Matrix[3], start[3]);

  hooks->OnCoinReset(*state);
  // Compared exactly: the reset has to put back the stored start matrix, since turning back step
  // by step would leave rounding errors.
  EXPECT_EQ(coin->Matrix, start);
}

TEST_F(LevelObjects, APinNotesOnlyItsFirstHit) {
  const auto pin = Host.Entries.Objects->InitBowlingpin({});
  Host.Entries.Objects->OnBowlingpinCollision(*pin);
  Host.Entries.Objects->OnBowlingpinCollision(*pin);
  EXPECT_EQ(std::ranges::count(Host.Log.Lines(), "^3OnCollisionBowlingpin"), 1);
}

}  // namespace
}  // namespace content
