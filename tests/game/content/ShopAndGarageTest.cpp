/*
 * Checks what the garage shows, what the shop sells and what a purchase changes, down to the coins
 * it takes. Cars and drivers share the same rules for paints, so one table of cases runs through
 * both. The shop tests buy packages by name and then ask the items, chapters and other packages
 * what they now count as owned. The wallet test needs no game and runs without the fixture.
 */
#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "game/content/ContentFixture.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Garage = ContentFixture;
using Shop = ContentFixture;

TEST_F(Garage, ShowsWhatIsOwnedFirstInRosterOrder) {
  // The limo lies further back in the roster, so after the purchase it must move ahead of the
  // unowned cars but stay behind those owned before it.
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
  // A paint that does not exist gives a null pointer but counts as bought, so nobody is asked to
  // buy it. Found therefore cannot be worked out from Bought, and the table lists both.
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
    // Keeps just the lines that this case added. The two lookups together must log exactly two
    // lines for a missing paint and none for a known one.
    const std::vector<std::string> lines(Host.Log.Lines().begin() + before, Host.Log.Lines().end());
    if (logged) {
      EXPECT_THAT(lines, ElementsAre(logged, fmt::format("^1Paint ({}) not found in shop", paintIndex)));
    } else {
      EXPECT_THAT(lines, IsEmpty()) << item->Name;
    }
  }

  // This car is not in the roster and has no paints. Buying it must still work, and it has to
  // count as fully painted, or it could never be wholly owned.
  Car bare(Game->Env, "Bare");
  bare.Buy();
  EXPECT_TRUE(bare.Bought);
  EXPECT_EQ(bare.GetPaint(0), nullptr);
  EXPECT_TRUE(bare.IsPaintBought(0));
  EXPECT_TRUE(bare.AllPaintsBought());
  EXPECT_EQ(std::ranges::count(Host.Log.Lines(), "^1No ShopPaints found for car: Bare"), 3);

  // This driver has no paint 1, as the table showed, and must still be complete once bought.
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
  // The second unlock changes nothing and must not add a second popup.
  reward.Unlock();
  EXPECT_TRUE(reward.Available);
  EXPECT_THAT(Game->UnlockPopups, ElementsAre("New driver: " + Host.Texts.Translate("Player22_name")));
}

TEST_F(Shop, TheLargestBundleBuysEverythingButUnlocksNoReward) {
  Package("Package_EVERYTHING").Buy();
  // An item needs both: the purchase itself and all its paints.
  const auto isWhollyOwned = [](const GarageItem* item) { return item->Bought && item->AllPaintsBought(); };
  EXPECT_TRUE(std::ranges::all_of(Game->MuscleCar.Cars, isWhollyOwned));
  EXPECT_TRUE(std::ranges::all_of(Game->Characters, isWhollyOwned));
  EXPECT_TRUE(std::ranges::all_of(Game->Hurlbolt.Chapters, &Chapter::Bought));
  // The smaller bundles must count as bought too, or the shop would go on offering what the player
  // already has.
  EXPECT_TRUE(std::ranges::all_of(Game->Hurlbolt.Bundles, &ShopPackage::AllBought));
  // The tank stays locked, as even this package does not open it.
  EXPECT_FALSE(Game->FindCar("WreckonCarTank")->Available);
}

TEST_F(Shop, ABundleBoughtPieceByPieceHasNothingLeftToGiveEvenAfterARestart) {
  for (const char* name : {"Package_4PACK", "Package_VEHICLES", "Package_CHARACTERS", "Paints_Tribals",
                           "Paints_Police", "Skins_Warzone", "Skins_International"}) {
    // Asked before each purchase, the last included, so every one of the seven pieces is shown to
    // be needed.
    EXPECT_FALSE(Package("Package_EVERYTHING").AllBought()) << name;
    Package(name).Buy();
  }
  // Restart does not save, so the purchases have to be written first.
  Game->WriteGameSettings();
  Restart();
  EXPECT_TRUE(Package("Package_EVERYTHING").AllBought());
}

TEST_F(Shop, FindsPackagesAmongThoseStillForSale) {
  const GameMode& mode = Game->Hurlbolt;
  const Car& car = *Game->FindCar("WreckonCar03");
  Package("Package_CityTheme").Buy();
  Package("Paints_Tribals").Buy();

  // The bought theme no longer answers for its chapter, while the next chapter still finds its
  // package.
  EXPECT_EQ(mode.GetPackage(*mode.GetChapter(3)), nullptr);
  EXPECT_EQ(mode.GetPackage(*mode.GetChapter(4)), &Package("Package_MilitaryTheme"));
  // Zero is a real position in the list, so a missing package is nullopt and callers must not test
  // the index as a truth value.
  EXPECT_EQ(mode.GetPackageIndex(*Game->FindCar("WreckonCarTractor")), 0);
  EXPECT_EQ(mode.GetPackageIndex(*Game->FindCharacter("Player35")), 3);
  EXPECT_EQ(mode.GetPackageIndex(*Game->FindCar("WreckonCar13")), std::nullopt);
  EXPECT_EQ(mode.GetPaintPackageIndex(car, 2), std::nullopt);
  // Paint 2 belongs to the tribal paints bought above and has no package any more. Paint 3 is
  // found at 0 because bought packages do not take up a position.
  EXPECT_EQ(mode.GetPaintPackageIndex(car, 3), 0);
  EXPECT_EQ(mode.GetPaintPackageIndex(*Game->FindCharacter("Player10"), 2), 2);
}

TEST_F(Shop, EveryPackageAndChapterHasItsTexts) {
  // The translation of an unknown key is the key itself, so a text that differs from its key
  // exists.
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
  // A level's value stands alone and is not added to the earlier ones: level 3 gives 8. The price
  // is for the next step, so it is -1 at the last level, and level 4, past the end, gives value 0
  // and no price.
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
  // A negative price would add coins if it were simply subtracted, so it has to be refused.
  EXPECT_FALSE(wallet.BuyProduct(-1));
  EXPECT_TRUE(wallet.BuyProduct(500));
  // The wallet is empty here, so taking one coin must leave 0 and not -1.
  wallet.AddCoinCount(-1);
  EXPECT_EQ(wallet.GetCoinCount(), 0);

  constexpr int most = std::numeric_limits<int>::max();
  // One below the largest int, so adding 500 would overflow. The count has to stop at the limit.
  wallet.SetCoinCount(most - 1);
  wallet.AddCoinCount(500);
  EXPECT_EQ(wallet.GetCoinCount(), most);
}

}  // namespace
}  // namespace content
