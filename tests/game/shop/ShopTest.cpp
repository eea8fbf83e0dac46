/*
 * Drives the shop and upgrade screens by clicks, keys and drags, and checks what is sold, what it
 * costs and what survives a restart. The fixture is the test and the game at once: it starts at
 * the title, writes the wanted category into the shared selection and then opens the shop on it.
 * That selection outlives the single shop screen, which is why some tests plant stale values in it
 * or open the shop twice. Purchases go through overlays that must be answered in order before the
 * next click counts.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "game/content/Content.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Navigator.h"
#include "game/menu/SharedState.h"
#include "game/shop/store/Shop.h"
#include "platform/Cars.h"
#include "platform/LevelSession.h"
#include "support/GameFixture.h"

namespace {

using menu::ShopCategory;

// The ids of the categories that can be sold out. Paints and skins are left out, as they are shown
// but not sold.
constexpr std::string_view Labelled[] = {"bundles", "packages", "cars", "paint_packages", "characters"};

class ShopTest : public testing::Test, public support::GameFixture {
 protected:
  ShopTest() { ToTitle(); }

  menu::ShopSelection& Memory() { return Context().Shared.Shop; }
  // Asks for the active menu at each call, because opening the shop again may replace the screen.
  // The cast to a reference throws if another screen is active.
  shop::Shop& Shop() { return dynamic_cast<shop::Shop&>(*Context().Menus.ActiveMenu()); }

  // The category is set before the shop opens, so the screen comes up on it. Leaving out the coins
  // empties the wallet.
  void Enter(ShopCategory category, int coins = 0) {
    SetCoins(coins);
    Memory().ActiveCategory = category;
    Context().Navigator.Open(menu::ScreenId::Shop);
    Wait(1);
  }

  void Choose(std::string_view category) { Click("id:" + std::string(category)); }

  // Counts ids from #0 up to the first that is not shown, so an empty category gives 0 and a gap
  // in the numbering would end the count.
  int Tiles() {
    int count = 0;
    while (Shown("id:menushop#" + std::to_string(count))) {
      ++count;
    }
    return count;
  }

  /// Buys the selected tile and stays in the shop.
  void Buy() {
    Click("id:buy");
    // Outside the bundles the first question offers to go there instead, and "no" means paying
    // with coins. The "yes" then answers the overlay that follows the purchase. For a bundle,
    // "yes" is the only answer needed.
    if (Memory().ActiveCategory != ShopCategory::Bundles) {
      Click("id:no");
    }
    Click("id:yes");
  }

  void ExpectSoldOut() {
    for (const std::string_view category : Labelled) {
      Choose(category);
      EXPECT_EQ(Tiles(), 0) << category;
      EXPECT_TRUE(Shown("name:Shop_NoItems")) << category;
      EXPECT_EQ(Text("name:Details_Text_PRICE"), "-.--") << category;
      EXPECT_FALSE(Shown("id:info") || Shown("id:buy")) << category;
    }
  }

  // Checks both before and after a restart, so the second pass can rest only on what was saved.
  void ExpectSoldOutForGood(int coinsLeft) {
    ExpectSoldOut();
    Restart();
    Show("Shop");
    ExpectSoldOut();
    EXPECT_EQ(Coins(), coinsLeft);
  }

  // The fourth column of the matrix holds the translation, which is the camera's place.
  platform::Vector CameraPosition() { return platform::Vector(Services().Camera.GetMatrix()[3]); }
};

TEST_F(ShopTest, TheLargestBundleEmptiesEveryCategory) {
  Enter(ShopCategory::Bundles, 30007);
  Buy();
  ExpectSoldOutForGood(7);
}

TEST_F(ShopTest, BuyingPieceByPieceEmptiesEveryCategory) {
  // The sum is 44050 coins for 19 purchases. Ending at exactly 0 shows that the prices add up and
  // that nothing was charged twice.
  constexpr int everything = 5 * 5000 + 5800 + 3250 + 5 * 2000;
  Enter(ShopCategory::Packages, everything);
  for (const auto& [category, count] :
       {std::pair{"packages", 5}, {"cars", 5}, {"paint_packages", 4}, {"characters", 5}}) {
    Choose(category);
    for (int left = count; left > 0; --left) {
      ASSERT_EQ(Tiles(), left) << category;
      // Buys from the middle: with five tiles the indices are 2, 2, 1, 1, 0. The tiles on both
      // sides must therefore close up and be numbered anew after a purchase.
      Click("id:menushop#" + std::to_string(left / 2));
      Buy();
    }
  }
  ExpectSoldOutForGood(0);
}

TEST_F(ShopTest, APurchaseIsSavedBeforeItsOverlayIsAnswered) {
  Enter(ShopCategory::Cars, 1001);
  content::Car& car = *Memory().Car_SelectedCar;
  Click("id:buy");
  // This "no" pays with coins and leaves the next overlay open. The coins are already gone, while
  // the tile stays until that overlay is answered.
  Click("id:no");
  EXPECT_EQ(Text("name:Details_Text_Coins_LEFT"), "1");
  EXPECT_EQ(Tiles(), 5);

  // Undoes the purchase in memory only. If reading the settings brings back both the car and the
  // balance of 1, they had been saved already.
  car.Bought = false;
  Content().TapJoy.SetCoinCount(1001);
  Content().ReadGameSettings();
  EXPECT_TRUE(car.Bought);
  EXPECT_EQ(Coins(), 1);
}

TEST_F(ShopTest, OnlyItsButtonsAnswerTheOverlay) {
  Enter(ShopCategory::Packages, 5000);
  Click("id:buy");
  for (const char* key : {"RVK_DOWN", "RVK_RETURN", "RVK_ESCAPE"}) {
    Press(key);
  }
  // Neither the keys nor a click on another category may get past the open question, so its text
  // must still be there.
  Click("id:cars");
  EXPECT_EQ(Text("name:DialogText"), Translate("menu_gotoBundles_orUseCoins"));

  Click("id:yes");
  EXPECT_EQ(Memory().ActiveCategory, ShopCategory::Bundles);
  EXPECT_EQ(Coins(), 5000);
  EXPECT_TRUE(Shown("id:buy"));
}

TEST_F(ShopTest, ALockedItemIsNotSold) {
  Content().Hurlbolt.Packages[1]->Locked = true;
  Enter(ShopCategory::Packages, 5000);
  Click("id:menushop#1");
  EXPECT_FALSE(Shown("id:buy"));
  // Sends the buy command straight to the shop, since hiding the button alone would not prove that
  // the sale is refused.
  Shop().Goto("buyitem");
  EXPECT_EQ(Coins(), 5000);
  Click("id:menushop#0");
  EXPECT_TRUE(Shown("id:buy"));
}

TEST_F(ShopTest, TheKeysReachTheBuyButtonOnlyWhileThereIsSomethingToBuy) {
  for (content::ShopPackage* theme : Content().Hurlbolt.Packages) {
    theme->Bought = true;
  }
  struct Case {
    ShopCategory Opened;
    std::string_view Chosen;
    bool Buys;
  };
  // With every package bought, the cases open on an empty category, change from a full one to an
  // empty one, and the reverse. The last two show that the way to the button is worked out again
  // on a change of category, not just on opening.
  for (const auto& [opened, chosen, buys] :
       {Case{ShopCategory::Packages, "", false}, Case{ShopCategory::Cars, "packages", false},
        Case{ShopCategory::Packages, "cars", true}}) {
    Enter(opened, 5000);
    if (!chosen.empty()) {
      Choose(chosen);
    }
    Press("RVK_DOWN");
    Press("RVK_DOWN");
    Press("RVK_RETURN");
    if (buys) {
      EXPECT_EQ(Text("name:DialogText"), Translate("menu_gotoBundles_orUseCoins")) << chosen;
      // Answers the question, so that no dialog is left open at the end of the case.
      Click("id:yes");
    } else {
      EXPECT_EQ(Screen(), "MainMenu") << chosen << ": Down has nowhere to go but Back";
    }
  }
}

TEST_F(ShopTest, ASelectionThatIsGoneGivesWay) {
  // An index past the end falls back to the last package, while a car that is not for sale falls
  // back to the first one on offer.
  Memory().Package_SelectedPackage = 7;
  Enter(ShopCategory::Packages);
  EXPECT_EQ(Text("name:ChapterTitle"), Content().Hurlbolt.Packages.back()->Title);

  Memory().Car_SelectedCar = Content().FindCar("WreckonCar03");
  Choose("cars");
  EXPECT_EQ(Memory().Car_SelectedCar, Content().Shop_Cars.Vehicles.front());
  EXPECT_TRUE(Logged("Loading car WreckonCar13"));
}

TEST_F(ShopTest, TheBackButtonClosesTheDetailsButTheKeyLeaves) {
  Enter(ShopCategory::Packages);
  Click("id:info");
  Wait(1);
  EXPECT_EQ(Text("id:info"), Translate("button_noinfo"));
  EXPECT_TRUE(Shown("key:CityTheme_ShopDetails6"));
  Click("id:menushop#1");
  EXPECT_TRUE(Shown("key:FarmTheme_ShopDetails6"));
  EXPECT_FALSE(Shown("key:CityTheme_ShopDetails6"));

  // With the details open, the button takes back only the details and the shop stays. Escape
  // leaves the shop at once from the same state.
  Click("id:back");
  EXPECT_EQ(Text("id:info"), Translate("button_info"));
  EXPECT_FALSE(Shown("name:ExtraDetails"));
  Click("id:info");
  Press("RVK_ESCAPE");
  EXPECT_EQ(Screen(), "MainMenu");
}

TEST_F(ShopTest, ANewShopAimsTheCameraWhateverTheLastOneDid) {
  Enter(ShopCategory::Cars);
  Wait(3);
  const platform::Vector atTheCar = CameraPosition();

  // Leaving for car select ends on the car's target; the load that follows looks at the room again.
  Shop().PreviousMenu = menu::ScreenId::CarSelect;
  Press("RVK_ESCAPE");
  Show("MainMenu");
  // Makes sure that the camera really moved away, or the final comparison could pass without the
  // new shop aiming it.
  ASSERT_GT(glm::distance(CameraPosition(), atTheCar), 10);

  Enter(ShopCategory::Cars);
  Wait(3);
  EXPECT_LT(glm::distance(CameraPosition(), atTheCar), 1);
}

TEST_F(ShopTest, PaintsAndOutfitsAreShownByOwnerButNotSold) {
  for (const auto& [category, wardrobe] : {std::pair{ShopCategory::Paints, &Memory().Paint_Selected},
                                           {ShopCategory::Skins, &Memory().Skin_Selected}}) {
    Enter(category, 100);
    const content::GarageItem* first = wardrobe->Owner;
    ASSERT_EQ(Tiles(), 2);
    // The two tiles stand for ShopPaints[2] and [3]. The click selects [3]; the right arrow goes
    // to the next owner's [2]; the Left key steps back across the border to the first owner's last
    // tile, [3].
    Click("id:menushop#1");
    Click("id:right_extra");
    EXPECT_NE(wardrobe->Owner, first);
    EXPECT_EQ(wardrobe->Paint, &wardrobe->Owner->ShopPaints[2]);
    Press("RVK_LEFT");
    EXPECT_EQ(wardrobe->Paint, &first->ShopPaints[3]);
    // Unlike the keys, the arrows start on the first tile.
    Press("RVK_RIGHT");
    Click("id:left_extra");
    EXPECT_EQ(wardrobe->Paint, &first->ShopPaints[2]);

    Click("id:buy");
    EXPECT_FALSE(Shown("name:FadeScreen"));
    EXPECT_FALSE(wardrobe->Paint->Bought);
  }
}

TEST_F(ShopTest, TheJustBoughtPanelNamesThePurchase) {
  Enter(ShopCategory::Packages, 5000);
  Buy();
  Shop().Shop_ShowPurchase();
  EXPECT_EQ(Text("name:JustBoughtTitle"), Content().Hurlbolt.Packages.front()->Title);
  Shop().Shop_HidePurchase();
  EXPECT_FALSE(Shown("name:JustBoughtTitle"));
}

TEST_F(ShopTest, OnlyAStripOfMoreThanEightTilesIsDragged) {
  // Fills the shop with unbought cars and opens it. There must be at least as many as asked for,
  // since resize would pad the list with null pointers.
  const auto stock = [this](int cars) {
    auto& forSale = Content().Shop_Cars.Vehicles;
    forSale = Content().MuscleCar.Cars;
    std::erase_if(forSale, [](const content::Car* car) { return car->Bought; });
    forSale.resize(cars);
    Enter(ShopCategory::Cars);
  };
  const auto strip = [this] { return Shop().Menu->Child("ShopItems")->ScreenRect(); };
  // The strip itself takes the pointer along its upper edge.
  const auto drag = [&](double by) { DragFrom({500, strip().Top + 2}, {by, 0}); };

  // Eight tiles fit, so the strip stays centred whatever the drag.
  stock(8);
  drag(-200);
  EXPECT_NEAR(strip().Left + strip().Width / 2, Context().VirtualSize().Width / 2, 0.01);

  stock(12);
  EXPECT_NEAR(strip().Left, 50, 0.01);
  // Pulled past its start, the strip follows for the moment and then springs back to 50.
  drag(300);
  EXPECT_GT(strip().Left, 250);
  Wait(2);
  EXPECT_NEAR(strip().Left, 50, 0.1);

  drag(-200);
  Wait(2);
  const double coastedTo = strip().Left;
  // The drag alone would end at 50 - 200 = -150; lying further left shows that the strip coasted
  // on after the release.
  EXPECT_LT(coastedTo, 50 - 200);
  Click("id:menushop#5");
  EXPECT_EQ(Memory().Car_SelectedCar, Content().Shop_Cars.Vehicles[5]);

  // Opening the shop again keeps the scroll position.
  stock(12);
  EXPECT_NEAR(strip().Left, coastedTo, 0.01);
}

TEST_F(ShopTest, UpgradesAreBoughtInOrderAndTakeEffect) {
  // Exactly the price of both first levels together, so the wallet is empty when a second level is
  // tried.
  SetCoins(1900 + 500);
  Show("ShopUpgrades");
  Click("key:Level_2");
  EXPECT_FALSE(Shown("name:FadeScreen"));

  Click("key:Level_1");
  Press("RVK_ESCAPE");
  // Escape did not close the question, so it still has to be answered here, and "no" costs
  // nothing.
  Click("key:button_no");
  EXPECT_EQ(Coins(), 2400);

  for (const auto& [tile, question] :
       {std::pair{"key:Level_1#0", "confirm_upgrade"}, {"key:Level_1#1", "confirm_upgrade_coinmultiplier"}}) {
    Click(tile);
    EXPECT_EQ(Text("name:DialogText"), Translate(question));
    Click("key:button_yes");
  }
  EXPECT_EQ(Text("name:Details_Text_Coins_LEFT"), "0");
  EXPECT_EQ(Text("name:CoinsPrice#1"), "1000");

  // The second level may be bought by now, but without coins the click leads to the screen for
  // getting some.
  Click("key:Level_2");
  EXPECT_EQ(Screen(), "GetCoinsTapjoy");
  Click("id:no");
  Press("RVK_DOWN");
  Press("RVK_RETURN");
  EXPECT_EQ(Screen(), "ShopUpgrades");

  Restart();
  EXPECT_EQ(Content().CoinMultiplier.GetCurrentValue(), 2);
  StartStunt("Stunt11");
  EXPECT_EQ(Content().LocalDriver()->ExtraJumps(), 2);
}

}  // namespace
