#include <fmt/core.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "game/content/ContentFixture.h"
#include "game/content/savegame/Snapshot.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Campaign = ContentFixture;
using Garage = ContentFixture;
using Shop = ContentFixture;
using RunStart = ContentFixture;
using LevelObjects = ContentFixture;
using LocalScores = ContentFixture;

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
      EXPECT_TRUE(Play(stunt->Name, stunt->GetGoalScore()));
    }
    EXPECT_EQ(chapter->FollowingRace(), nullptr);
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
    Play(Game->Hurlbolt.GetChapter(number)->Races.back()->Name, 20000);
    for (const GarageItem* item : items) {
      EXPECT_EQ(item->Available, item->ChapterUnlockInt <= number) << item->Name << " after " << number;
    }
  }
}

TEST_F(Campaign, AnnouncesEachUnlockOnce) {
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
      EXPECT_TRUE(std::ranges::is_sorted(stunt->GoalScores, std::less_equal()));
      EXPECT_LE(stunt->GoalScores.back(), stunt->Name == "Stunt63" ? 15000 : 9000);
      std::vector<int> goals;
      for (int medal = Mission::NoMedal; medal <= Mission::GoldMedal; ++medal) {
        stunt->GoalIndex = medal;
        goals.push_back(stunt->GetGoalScore());
      }
      const std::vector<int>& scores = stunt->GoalScores;
      EXPECT_THAT(goals, ElementsAre(scores[0], scores[1], scores[2], scores[2]));

      const bool lowGravity = chapter->Name == "STUNT_Chapter7" || stunt->Name == "Stunt43";
      const std::optional<double> gravity = stunt->Name == "Stunt72" ? 80
                                            : lowGravity             ? std::optional<double>(50)
                                                                     : std::nullopt;
      EXPECT_EQ(stunt->GetGravity(), gravity);
    }
  }
}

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
  current.WinCount = std::numeric_limits<int>::max();
  Game->UnlockAll();
  EXPECT_EQ(Game->Hurlbolt.GetUniqueWinCount(), 43);
  EXPECT_EQ(Game->CurrentStunt(), &current);
  EXPECT_EQ(current.WinCount, std::numeric_limits<int>::max());
}

TEST_F(Garage, ShowsWhatIsOwnedFirstInRosterOrder) {
  Game->FindCar("WreckonCarLimo")->Buy();
  const auto cars = SortedForGarage(Game->MuscleCar.Cars);
  std::vector<std::string> names;
  std::transform(cars.begin(), cars.begin() + 7, std::back_inserter(names),
                 [](Car* car) { return car->Name; });
  EXPECT_THAT(names, ElementsAre("WreckonCar03", "WreckonCar11", "WreckonCar47", "WreckonCar51",
                                 "WreckonCarLimo", "WreckonCar08", "WreckonCar09"));
}

TEST_F(Garage, PaintLookupsAnswerForTheirOwnNumberAndLogTheRest) {
  Car& limo = *Game->FindCar("WreckonCarLimo");
  Character& spare = *Game->FindCharacter("Player05");
  const struct {
    GarageItem* Item;
    int PaintIndex;
    bool Found;
    bool Bought;
    const char* Logged;
  } cases[] = {
      {Game->FindCar("WreckonCar13"), 1, true, true, nullptr},
      {Game->FindCar("WreckonCar03"), 2, true, false, nullptr},
      {&limo, 2, true, true, nullptr},
      {&limo, 7, false, true, "^1Paint (7) not found for Car (WreckonCarLimo)"},
      {Game->FindCharacter("Player30"), 1, true, true, nullptr},
      {&spare, 1, false, true, "^1Paint (1) not found for Character (Characters\\Player05)"},
      {Game->FindCharacter("Player03"), 3, true, false, nullptr},
  };
  for (const auto& [item, paintIndex, found, bought, logged] : cases) {
    const std::size_t before = Host.Log.Lines().size();
    const Paint* paint = item->GetPaint(paintIndex);
    EXPECT_EQ(paint != nullptr, found) << item->Name << " " << paintIndex;
    EXPECT_EQ(item->IsPaintBought(paintIndex), bought) << item->Name << " " << paintIndex;
    if (paint) {
      EXPECT_EQ(paint->PaintIndex, paintIndex);
    }
    const std::vector<std::string> lines(Host.Log.Lines().begin() + before, Host.Log.Lines().end());
    if (logged) {
      EXPECT_THAT(lines, ElementsAre(logged, fmt::format("^1Paint ({}) not found in shop", paintIndex)));
    } else {
      EXPECT_THAT(lines, IsEmpty()) << item->Name;
    }
  }

  Car bare(Game->Env, "Bare");
  bare.Buy();
  EXPECT_TRUE(bare.Bought);
  EXPECT_EQ(bare.GetPaint(0), nullptr);
  EXPECT_TRUE(bare.IsPaintBought(0));
  EXPECT_TRUE(bare.AllPaintsBought());
  EXPECT_EQ(std::ranges::count(Host.Log.Lines(), "^1No ShopPaints found for car: Bare"), 3);

  spare.Buy();
  EXPECT_TRUE(spare.Bought && spare.AllPaintsBought());
}

TEST_F(Garage, ShowsOwnedDriversFirstAndAnnouncesAnUnlockOnce) {
  const auto drivers = SortedForGarage(Game->Characters);
  std::vector<std::string> names;
  std::transform(drivers.begin(), drivers.begin() + 6, std::back_inserter(names),
                 [](Character* driver) { return driver->RealName; });
  EXPECT_THAT(names, ElementsAre("Player10", "Player03", "Player12", "Player22", "Player05", "Player11"));

  Character& reward = *Game->FindCharacter("Player22");
  reward.Unlock();
  reward.Unlock();
  EXPECT_TRUE(reward.Available);
  EXPECT_THAT(Game->UnlockPopups, ElementsAre("New driver: " + Host.Texts.Translate("Player22_name")));
}

TEST_F(Campaign, OpeningAStuntOpensEveryOneOfThatNameInTheFirstChapterThatHasIt) {
  GameMode mode(Game->Env, "Trial", [] {});
  Chapter& first = mode.AddChapter("First");
  Chapter& second = mode.AddChapter("Second");
  Mission* twins[] = {&first.AddRace("Twin"), &first.AddRace("Twin")};
  Mission& open = first.AddRace("Open");
  open.Available = true;
  Mission& elsewhere = second.AddRace("Twin");

  for (const char* name : {"Twin", "Twin", "Open", "Nowhere"}) {
    mode.UnlockRace(name);
  }
  EXPECT_TRUE(twins[0]->Available && twins[1]->Available);
  EXPECT_FALSE(elsewhere.Available);
  EXPECT_THAT(Game->UnlockPopups, ElementsAre("New race: Twin_Title", "New race: Twin_Title"));
}

TEST_F(Shop, TheLargestBundleBuysEverythingButUnlocksNoReward) {
  Package("Package_EVERYTHING").Buy();
  const auto isWhollyOwned = [](const GarageItem* item) { return item->Bought && item->AllPaintsBought(); };
  EXPECT_TRUE(std::ranges::all_of(Game->MuscleCar.Cars, isWhollyOwned));
  EXPECT_TRUE(std::ranges::all_of(Game->Characters, isWhollyOwned));
  EXPECT_TRUE(std::ranges::all_of(Game->Hurlbolt.Chapters, &Chapter::Bought));
  EXPECT_TRUE(std::ranges::all_of(Game->Hurlbolt.Bundles, &ShopPackage::AllBought));
  EXPECT_FALSE(Game->FindCar("WreckonCarTank")->Available);
}

TEST_F(Shop, ABundleBoughtPieceByPieceHasNothingLeftToGiveEvenAfterARestart) {
  for (const char* name : {"Package_4PACK", "Package_VEHICLES", "Package_CHARACTERS", "Paints_Tribals",
                           "Paints_Police", "Skins_Warzone", "Skins_International"}) {
    EXPECT_FALSE(Package("Package_EVERYTHING").AllBought()) << name;
    Package(name).Buy();
  }
  Game->WriteGameSettings();
  Restart();
  EXPECT_TRUE(Package("Package_EVERYTHING").AllBought());
}

TEST_F(Shop, FindsPackagesAmongThoseStillForSale) {
  const GameMode& mode = Game->Hurlbolt;
  const Car& car = *Game->FindCar("WreckonCar03");
  Package("Package_CityTheme").Buy();
  Package("Paints_Tribals").Buy();

  EXPECT_EQ(mode.GetPackage(*mode.GetChapter(3)), nullptr);
  EXPECT_EQ(mode.GetPackage(*mode.GetChapter(4)), &Package("Package_MilitaryTheme"));
  EXPECT_EQ(mode.GetPackageIndex(*Game->FindCar("WreckonCarTractor")), 0);
  EXPECT_EQ(mode.GetPackageIndex(*Game->FindCharacter("Player35")), 3);
  EXPECT_EQ(mode.GetPackageIndex(*Game->FindCar("WreckonCar13")), std::nullopt);
  EXPECT_EQ(mode.GetPaintPackageIndex(car, 2), std::nullopt);
  EXPECT_EQ(mode.GetPaintPackageIndex(car, 3), 0);
  EXPECT_EQ(mode.GetPaintPackageIndex(*Game->FindCharacter("Player10"), 2), 2);
}

TEST_F(Shop, EveryPackageAndChapterHasItsTexts) {
  const auto expectText = [&](const std::string& key) { EXPECT_NE(Host.Texts.Translate(key), key); };
  for (const ShopPackage& package : Game->AllPackages) {
    expectText(package.Name + "_Title");
    expectText(package.Name + "_ShopDescription");
    for (const InfoLine& line : package.InfoLines) {
      expectText(line.Text);
    }
  }
  for (const Chapter* chapter : Game->Hurlbolt.Chapters) {
    expectText(chapter->Title);
    expectText(chapter->Description);
  }
}

TEST_F(Shop, UpgradeLevelsReplaceEachOther) {
  ShopUpgradeItem& upgrade = Game->CoinMultiplier;
  for (auto [level, value, price] : {std::tuple{0, 0, 500}, {2, 4, 3500}, {3, 8, -1}, {4, 0, -1}}) {
    upgrade.CurrentLevel = level;
    EXPECT_EQ(upgrade.GetCurrentValue(), value) << level;
    EXPECT_EQ(upgrade.GetPrice(), price) << level;
  }
}

TEST(Wallet, NeverOverdrawsOrOverflows) {
  TapJoyLib wallet;
  wallet.AddCoinCount(500);
  EXPECT_FALSE(wallet.BuyProduct(501));
  EXPECT_FALSE(wallet.BuyProduct(-1));
  EXPECT_TRUE(wallet.BuyProduct(500));
  wallet.AddCoinCount(-1);
  EXPECT_EQ(wallet.GetCoinCount(), 0);

  constexpr int most = std::numeric_limits<int>::max();
  wallet.SetCoinCount(most - 1);
  wallet.AddCoinCount(500);
  EXPECT_EQ(wallet.GetCoinCount(), most);
}

TEST_F(LocalScores, KeepTheTenBestAndHandBackEveryNewEntry) {
  Highscores& scores = Game->Scores;
  EXPECT_EQ(scores.AddScore({700, "Player"}).Score, 700);
  EXPECT_EQ(scores.Scores.size(), 1);
  for (int score = 100; score <= 900; score += 100) {
    if (score != 700) {
      scores.AddScore({static_cast<double>(score), "Player"});
    }
  }
  ASSERT_EQ(scores.Scores.size(), 9);
  scores.AddScore({1000, "Player"});

  // Too low for a full list: dropped, but still given back.
  EXPECT_EQ(scores.AddScore({50, "Low"}).Name, "Low");
  EXPECT_EQ(scores.Scores.size(), 10);
  EXPECT_EQ(scores.Scores.back().Score, 100);

  // A new best pushes the tenth out.
  scores.AddScore({5000, "Best"});
  EXPECT_EQ(scores.Scores.size(), 10);
  EXPECT_EQ(scores.Scores.front().Name, "Best");
  EXPECT_EQ(scores.Scores.back().Score, 200);
  EXPECT_TRUE(std::ranges::is_sorted(scores.Scores, std::greater(), &ScoreEntry::Score));
}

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
  EXPECT_FALSE(Game->SetUpRun(RunStarter::CharacterSelect));

  Select("Stunt24");
  Car* car = Game->FindCar("WreckonCar11");
  Game->Hurlbolt.SetSelectedCar(car);
  Game->Hurlbolt.GetClassSelection().Skin[car->Name] = 3;
  Game->SelectedCharacter->Skin = 2;
  ASSERT_TRUE(Game->SetUpRun(RunStarter::RaceOverview));
  EXPECT_EQ(Host.Variables.Get("ActiveCar"), "");
  ASSERT_TRUE(Game->SetUpRun(RunStarter::CharacterSelect));

  EXPECT_THAT(Game->GameData,
              testing::FieldsAre(std::nullopt, "Kreel", 2, "Stunt24", "1", "0.84", true, 0.25, "WreckonCar11",
                                 3, "pc.xml", "Characters\\Player10", "_C3", 0, IsEmpty()));
  EXPECT_EQ(Host.Variables.Get("ActiveSkin"), "3");
  EXPECT_EQ(car->DriveCount, 2);
  EXPECT_TRUE(Game->RaceConfig.Win(0, 1500, true));
}

TEST_F(RunStart, ACareerRaceGetsOnlyTheOpponentsThatHaveACar) {
  std::vector<platform::GameData> starts;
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
  EXPECT_EQ(starts[0].AICount, 1);
  EXPECT_THAT(starts[0].AI,
              ElementsAre(testing::FieldsAre("Rusty", "Characters\\Player10", "WreckonCar03", 1, 0.8)));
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
  EXPECT_NEAR(glm::dot(coin->Matrix[0], start[0]), std::cos(1.0), 1e-5);
  EXPECT_EQ(coin->Matrix[1], start[1]);
  EXPECT_EQ(coin->Matrix[3], start[3]);

  hooks->OnCoinReset(*state);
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
