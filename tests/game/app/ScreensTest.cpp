/*
 * Opens each screen of the game in turn and looks for texts without a translation and for script
 * errors, then does the same check of the catalogue of cars, drivers, chapters and stunts. The
 * screens come from menu::AllScreens, so a screen added there is tested without a change here.
 */
#include <gmock/gmock.h>

#include "game/content/Content.h"
#include "game/menu/ScreenId.h"
#include "support/GameFixture.h"

namespace app {
namespace {

class EveryScreen : public testing::TestWithParam<menu::ScreenId> {};

TEST_P(EveryScreen, OpensWithItsAssetsAndTextsAndSurvivesALayoutReload) {
  const std::string_view name = ScreenName(GetParam());
  support::GameFixture game;
  game.Open(name);
  game.Wait(0.7);
  EXPECT_EQ(game.Screen(), name);
  EXPECT_THAT(game.UntranslatedTexts(), testing::IsEmpty());

  game.Console("refreshactivemenu");
  game.Wait(0.7);
  EXPECT_EQ(game.Screen(), name);
  EXPECT_FALSE(game.Logged("Scheduler returned error"));
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen, testing::ValuesIn(menu::AllScreens()),
                         [](const auto& test) { return std::string(ScreenName(test.param)); });

TEST(Texts, EverythingInTheCatalogueHasItsOwn) {
  support::GameFixture game;
  std::vector<std::string> keys;
  // The title is a key of its own, while the descriptions are built from a stem: the name for a
  // car, but RealName for a driver.
  const auto addItem = [&](const content::GarageItem& item, const std::string& stem) {
    keys.insert(keys.end(), {item.Title, stem + "_Description", stem + "_ShopDescription"});
    for (const auto& paint : item.ShopPaints) {
      keys.insert(keys.end(), {paint.Title, paint.Name + "_ShopDescription"});
    }
  };
  for (const content::Car& car : game.Content().AllCars) {
    addItem(car, car.Name);
  }
  for (const content::Character& driver : game.Content().AllCharacters) {
    addItem(driver, driver.RealName);
  }
  for (const content::Chapter* chapter : game.Content().Hurlbolt.Chapters) {
    keys.insert(keys.end(), {chapter->Title, chapter->Description});
    for (const auto& stunt : chapter->Races) {
      keys.insert(keys.end(),
                  {stunt->Title, stunt->Description, stunt->Name + "_Goaltext2", stunt->Name + "_Goaltext3"});
      // The first instruction has to quote the lowest goal, so changing a score without its text
      // fails here.
      EXPECT_THAT(stunt->InstructionText.front(),
                  testing::HasSubstr(std::to_string(stunt->GoalScores.front())));
    }
  }
  for (const std::string& key : keys) {
    // A key without a text comes back unchanged, which is how a missing one is found.
    EXPECT_NE(game.Translate(key), key);
  }
}

}  // namespace
}  // namespace app
