/*
 * Drives the car and driver selection screens and compares what the scene draws, where the camera
 * rests, which screen is open and what the shop has selected. Tap puts several keys into one
 * frame, so that loads, selections and screen changes overlap; OnShow and CameraTarget then let
 * things settle before they read the scene. The Select helpers write a choice into the content
 * before a screen is opened. The later tests follow the shop button and read the selection it
 * leaves in the shared menu state.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/content/Content.h"
#include "game/menu/Context.h"
#include "game/menu/SharedState.h"
#include "host/frame/Host.h"
#include "host/scene/Scene.h"
#include "host/world/World.h"
#include "support/GameFixture.h"

namespace {

using menu::ShopCategory;

class Garage : public testing::Test {
 protected:
  /// Presses keys within one frame.
  void Tap(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      Game.Down(key);
      Game.Up(key);
    }
  }

  /// The meshes that are drawn once every load is done.
  std::set<const void*> OnShow() {
    Game.Wait(0.2);
    // The pointers serve as identities only and are not to be dereferenced. Two sets are equal
    // when the same geometries are drawn, however many instances use each, and a model that is
    // shown again is expected to have the same geometry as before.
    std::set<const void*> meshes;
    for (const host::MeshInstance& instance : Game.Host().World().Drawing()->Instances) {
      meshes.insert(instance.Geometry.get());
    }
    return meshes;
  }

  /// Where the camera comes to rest.
  glm::vec3 CameraTarget() {
    Game.Wait(4);
    return Game.Host().World().Drawing()->Camera.Target;
  }

  // Paint is stored under the car's name, so setting it leaves other cars as they are. A driver,
  // in contrast, holds its own outfit.
  void SelectCar(std::string_view name, int paint) {
    Mode.SetSelectedCar(Content.FindCar(name));
    Mode.GetClassSelection().Skin[std::string(name)] = paint;
  }

  void SelectDriver(std::string_view name, int outfit) {
    Content.SelectedCharacter = Content.FindCharacter(name);
    Content.SelectedCharacter->Skin = outfit;
  }

  /// Selects the car or the driver of that name with that paint or outfit, and opens its screen.
  void ShowSelection(std::string_view name, int skin) {
    // A name that is no car is taken for a driver. It must exist, as SelectDriver uses the
    // character it finds without a check.
    if (Content.FindCar(name) != nullptr) {
      SelectCar(name, skin);
      Game.Show("CarSelect");
    } else {
      SelectDriver(name, skin);
      Game.Show("CharacterSelect");
    }
  }

  // Has to stay the first member: the references below are initialised from it in order of
  // declaration.
  support::GameFixture Game;
  content::Content& Content = Game.Content();
  content::GameMode& Mode = Content.Hurlbolt;
  menu::SharedState& Shared = Game.Context().Shared;
};

TEST_F(Garage, QuickChangesShowOnlyTheLastCar) {
  Game.Show("CarSelect");
  const auto first = OnShow();
  Tap({"RVK_UP"});
  EXPECT_NE(OnShow(), first);

  // Moves to the next car, raises its paint, comes back and lowers the first car's paint, which
  // undoes the Up above. The scene has to end on the first look, although a load for the car in
  // between was started.
  Tap({"RVK_RIGHT", "RVK_UP", "RVK_LEFT", "RVK_DOWN"});
  EXPECT_EQ(OnShow(), first);
  EXPECT_EQ(Game.TimesPlayed("CarSkin_Clicked"), 2);
  EXPECT_EQ(Mode.GetClassSelection().Skin["WreckonCar11"], 1) << "each car keeps its own paint";
  EXPECT_TRUE(Game.Logged("Loaded Vehicles\\WreckonCar11")) << "a replaced load still arrives";
  EXPECT_FALSE(Game.Logged("NotCancelled Vehicles\\WreckonCar11"));
}

TEST_F(Garage, ACarThatArrivesBehindDriverSelectLeavesTheDriverInView) {
  SelectCar("WreckonCar03", 1);
  Game.Show("CarSelect");
  Game.Press("RVK_RETURN");
  const auto both = OnShow();
  const glm::vec3 onDriver = CameraTarget();

  Game.Press("RVK_ESCAPE");
  // Takes the paint from 1 to 0, so that the Up below brings back the look recorded in both, while
  // the Return in the same frame already opens the driver's screen.
  Game.Press("RVK_DOWN");
  Tap({"RVK_UP", "RVK_RETURN"});
  EXPECT_EQ(OnShow(), both);
  EXPECT_LT(glm::distance(CameraTarget(), onDriver), 0.1F);
}

TEST_F(Garage, LeavingCancelsThePendingLoad) {
  Game.Show("RaceSelect");
  // The scene before any selection, for comparison once the player has backed out of the car
  // screen again.
  const auto empty = OnShow();
  Game.Press("RVK_RETURN");
  const auto car = OnShow();
  const glm::vec3 onCar = CameraTarget();

  // Opens the driver's screen, asks for the next driver and leaves, all before the load can
  // finish. Only the car may remain, with the camera back on it.
  Tap({"RVK_RETURN", "RVK_RIGHT", "RVK_ESCAPE"});
  EXPECT_EQ(OnShow(), car);
  EXPECT_LT(glm::distance(CameraTarget(), onCar), 0.1F);
  // The same one screen further back: the next car is still loading when the car screen is left,
  // and nothing may turn up behind the race selection.
  Tap({"RVK_RIGHT", "RVK_ESCAPE"});
  EXPECT_EQ(OnShow(), empty);
  EXPECT_FALSE(Shared.CarRender || Shared.CharacterRender);
}

TEST_F(Garage, NoOrderOfKeysWithinAFrameStartsWithSomethingNotOwned) {
  Game.Show("CarSelect");
  // Left moves to a car that is not owned, so the Return after it must be refused.
  Tap({"RVK_LEFT", "RVK_RETURN"});
  Game.Wait(0.5);
  EXPECT_EQ(Game.Screen(), "CarSelect");
  // Nor does the key get past a button that is still greyed, even when the car it moved on to is owned.
  Tap({"RVK_RIGHT", "RVK_RETURN"});
  Game.Wait(0.5);
  EXPECT_EQ(Game.Screen(), "CarSelect");
  // In a frame of its own, with an owned car selected, the key goes through to the driver's
  // screen, where the same orders are tried.
  Game.Press("RVK_RETURN");

  Tap({"RVK_LEFT", "RVK_RETURN"});
  Game.Wait(0.5);
  Game.Press("RVK_RIGHT");
  // The reverse order: Return comes while the driver is owned, but Left moves on to one that is
  // not before the run begins, so nothing may start.
  Tap({"RVK_RETURN", "RVK_LEFT"});
  Game.Wait(0.5);
  EXPECT_EQ(Game.Screen(), "CharacterSelect");

  Game.Press("RVK_RIGHT");
  // A double press must start one run only, which the car's DriveCount of 1 confirms.
  Tap({"RVK_RETURN", "RVK_RETURN"});
  Game.Until("HUD_CutsceneBars");
  EXPECT_EQ(Mode.GetSelectedCar()->DriveCount, 1);
}

TEST_F(Garage, TheStripListsOwnedCarsFirstAndEasesToTheSelectedOne) {
  Content.FindCar("WreckonCarPickup")->Buy();
  Game.Show("CarSelect");
  const double middle = Game.Area("id:carlist").Left;
  Game.Click("id:carlist#4");
  EXPECT_EQ(Mode.GetSelectedCar()->Name, "WreckonCarPickup");
  Game.Wait(1);
  // The tile does not end up exactly where the first one stood, but 4 * 128 * 0.16 = 81.92 to the
  // right of it, give or take 8.
  EXPECT_NEAR(Game.Area("id:carlist#4").Left - middle, 4 * 128 * 0.16, 8);
}

TEST_F(Garage, TheCentreStepsThroughPaintsOnlyWhereTheyAreOnOffer) {
  // The second car still has to be won, as the next test shows, so a click on the centre leaves it
  // in paint 0.
  for (const auto& [car, paint] : {std::pair{"WreckonCar03", 1}, {"WreckonCar51", 0}}) {
    SelectCar(car, 0);
    Game.Show("CarSelect");
    Game.Click("id:center");
    EXPECT_EQ(Mode.GetSelectedSkin(), paint) << car;
  }
}

TEST_F(Garage, TheInfoAndTheBannerSayWhyTheSelectionCannotStart) {
  struct Case {
    const char* Name;
    int Skin;
    /// The info text, its chapter number filled in; empty for none.
    std::string Info;
    bool Banner;
    bool Shop;
  };
  // The limousine is the player's, but its last paint is sold by no pack.
  content::Car& limousine = *Content.FindCar("WreckonCarLimo");
  limousine.Buy();
  // Comes after Buy, so the last paint ends up not owned whatever the purchase did to the paints.
  limousine.ShopPaints.back().Bought = false;
  const std::string carPaint = Game.Translate("car_paint_info");
  // The button to the shop appears where something is missing that money can buy. The first car
  // needs only a finished chapter and so has neither banner nor button; the limousine's paint has
  // the button but no banner, since no pack contains it.
  for (const Case& row : {Case{"WreckonCar51", 0, "Finish chapter 2 to win this car", false, false},
                          {"WreckonCarTank", 0, "Buy chapter 4 and finish it to win this car", true, true},
                          {"WreckonCar09", 3, carPaint, true, true},
                          {"WreckonCarLimo", 2, "", false, true},
                          {"Player35", 0, "Buy chapter 7 and finish it to win this driver", true, true},
                          {"Player03", 3, "", true, true}}) {
    SCOPED_TRACE(row.Name);
    ShowSelection(row.Name, row.Skin);
    Game.Wait(0.5);
    // A missing info item counts as an empty text, because Text is asked only when the item is
    // shown.
    EXPECT_EQ(Game.Shown("name:InfoText") ? Game.Text("name:InfoText") : "", row.Info);
    EXPECT_EQ(Game.Shown("name:NewCarPanel"), row.Banner);
    EXPECT_EQ(Game.Shown("key:button_goto_shop"), row.Shop);
  }

  // With no pack to show, the shop opens on its first one.
  Shared.Shop.PaintPackage_SelectedPackage = 1;
  SelectCar("WreckonCarLimo", 2);
  Game.Show("CarSelect");
  Game.Click("id:goto_shop");
  Game.Click("id:yes");
  ASSERT_EQ(Game.Screen(), "Shop");
  EXPECT_EQ(Shared.Shop.ActiveCategory, ShopCategory::PaintPackages);
  EXPECT_EQ(Shared.Shop.PaintPackage_SelectedPackage, 0);
}

TEST_F(Garage, TheShopOpensOnWhatSellsTheSelection) {
  struct Case {
    const char* Name;
    int Skin;
    ShopCategory Category;
    /// Among the packages of that category that are still for sale.
    int Position = 0;
  };
  // The city package and the first paint pack are no longer listed.
  Mode.Packages.front()->Buy();
  Mode.PaintPackages.front()->Buy();
  // With the front packages bought, the later ones move up: position 0 among the paint packs is
  // the second pack of the full list.
  for (const Case& row : {Case{"WreckonCar14", 0, ShopCategory::Cars},
                          {"WreckonCarTank", 0, ShopCategory::Packages, 1},
                          {"WreckonCar11", 3, ShopCategory::PaintPackages, 0},
                          {"Player23", 0, ShopCategory::Characters},
                          {"Player35", 0, ShopCategory::Packages, 3},
                          {"Player12", 2, ShopCategory::PaintPackages, 2}}) {
    SCOPED_TRACE(row.Name);
    ShowSelection(row.Name, row.Skin);
    // The shop is entered from the car or the driver screen, and Escape has to lead back to
    // whichever it was.
    const std::string screen = Game.Screen();
    Game.Click("id:goto_shop");
    // Return accepts the question without moving first, so yes is the preselected answer here,
    // unlike in the exit menu.
    Game.Press("RVK_RETURN");
    ASSERT_EQ(Game.Screen(), "Shop");

    const menu::ShopSelection& shop = Shared.Shop;
    EXPECT_EQ(shop.ActiveCategory, row.Category);
    if (row.Category == ShopCategory::Cars) {
      EXPECT_EQ(shop.Car_SelectedCar, Mode.GetSelectedCar());
    } else if (row.Category == ShopCategory::Characters) {
      EXPECT_EQ(shop.Character_SelectedCharacter, Content.SelectedCharacter);
    } else if (row.Category == ShopCategory::Packages) {
      EXPECT_EQ(shop.Package_SelectedPackage, row.Position);
    } else {
      EXPECT_EQ(shop.PaintPackage_SelectedPackage, row.Position);
    }
    Game.Press("RVK_ESCAPE");
    EXPECT_EQ(Game.Screen(), screen);
  }
}

}  // namespace
