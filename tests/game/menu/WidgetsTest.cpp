/*
 * Builds single widgets from their layout templates on an empty stage, then changes the game data
 * or variable behind them or feeds them input. What the player would see is checked next: which
 * named children show, their texts, and the colours and positions they come to. Sliders, cyclers
 * and key rows are also checked for the text they write to the platform variables. Timing matters
 * throughout, since fades, pulses and slides advance only as the fixture runs frames.
 */
#include <gmock/gmock.h>

#include "game/content/Content.h"
#include "game/core/Devices.h"
#include "game/menu/Stage.h"
#include "game/menu/Swipe.h"
#include "game/menu/Templates.h"
#include "game/menu/editors/MenuSlider.h"
#include "game/menu/editors/MenuTextItem.h"
#include "game/menu/editors/MenuTextItem_Keycontrol.h"
#include "game/menu/elements/LabelUpgrade.h"
#include "game/menu/tiles/GarageTiles.h"
#include "game/menu/tiles/PictureTiles.h"
#include "game/menu/widgets/MenuButtonAttention.h"
#include "game/menu/widgets/MenuImageHighlight.h"
#include "game/menu/widgets/MenuLabelID.h"
#include "game/menu/widgets/MenuRichPanel.h"
#include "host/frame/Host.h"
#include "host/input/RawInput.h"
#include "platform/Variables.h"

namespace menu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view ValueRow = "Elements/MP_text_value_template.rvMenu";

struct WidgetTest : StageTest {
  // A click through Play is a whole press and release; these split it up, so that a test can stop
  // in the middle of a gesture.
  void PressAt(platform::Point position) { Play.Host().Devices().FingerDown(host::Mouse, position); }
  void MoveTo(platform::Point position) { Play.Host().Devices().FingerMoved(host::Mouse, position); }
  void ReleaseAt(platform::Point position) { Play.Host().Devices().FingerUp(host::Mouse, position); }

  platform::Variables& Variables = Game.Host.Variables;
};

TEST_F(WidgetTest, AStuntTileShowsOneMedalAndItsLock) {
  content::Mission& stunt = *Game.Content.FindStunt("Stunt11")->Stunt;
  for (auto [goalIndex, medal] :
       {std::pair{1, ""}, {2, "ThirdPrize"}, {3, "SecondPrize"}, {4, "FirstPrize"}}) {
    // Goal 1 means no medal yet, and each higher goal shows the next better one, up to FirstPrize
    // at 4. Availability is false for goal 1 alone, so both states of the lock are seen.
    stunt.GoalIndex = goalIndex;
    stunt.Available = goalIndex > 1;
    // The previous tile has to go first, since the lookups by name search the screen and would
    // find its children as well.
    Root->Clear();
    const MenuRace tile(Game, Root, "Elements/RaceSelect_Template.rvMenu", stunt);
    for (const std::string name : {"FirstPrize", "SecondPrize", "ThirdPrize"}) {
      EXPECT_EQ(Play.Shown("name:" + name), name == medal) << goalIndex;
    }
    EXPECT_EQ(Play.Shown("name:Locked"), !stunt.Available);
  }
}

TEST_F(WidgetTest, ACarIsLockedUnlessBothEarnedAndBought) {
  content::Car& car = *Game.Content.MuscleCar.GetCar(0);
  for (auto [available, bought] : {std::pair{true, true}, {true, false}, {false, true}}) {
    car.Available = available;
    car.Bought = bought;
    Root->Clear();
    const MenuCarSelect tile(Game, Root, "Elements/CarSelect_Template.rvMenu", car);
    EXPECT_EQ(Play.Shown("name:Lock"), !(available && bought));
  }
}

TEST_F(WidgetTest, OnlyTheNextLevelOfAnUpgradeCanBeBought) {
  NewItemList rows(Game);
  rows.Panel = Root;
  content::ShopUpgradeItem& upgrade = Game.Content.CoinMultiplier;
  auto& row = rows.Add<MenuElements::LabelUpgrade>("Elements/MenuShopUpgrade.rvMenu", upgrade.Name, upgrade);
  // The row doesn't raise the level itself. The hook does, and must then call UpdateButtons so
  // that the price and the tiles follow.
  row.OnBuyUpgrade = [&](content::ShopUpgradeItem& bought) {
    ++bought.CurrentLevel;
    row.UpdateButtons();
  };
  EXPECT_TRUE(SettlesOn(row.LevelItems.Items[1]->Item, core::Grey));

  // Level_2 does nothing at first because level 1 comes before it, so the price stays at 500.
  // Buying Level_1 turns it to 1000, and clicking that tile again buys nothing. After Level_3
  // there is no further level, and the price becomes dashes.
  const std::pair<const char*, const char*> priceAfterClick[] = {
      {"Level_2", "500"},  {"Level_1", "1000"}, {"Level_1", "1000"},
      {"Level_2", "3500"}, {"Level_3", "-.--"}, {"Level_3", "-.--"},
  };
  for (auto [tile, price] : priceAfterClick) {
    Play.Click(std::string("key:") + tile);
    EXPECT_EQ(Play.Text("name:CoinsPrice"), price) << tile;
  }
  EXPECT_EQ(upgrade.CurrentLevel, 3);
  EXPECT_TRUE(SettlesOn(row.LevelItems.Items[2]->Item, core::White));
  EXPECT_TRUE(SettlesOn(row.LevelItems.Items[0]->Item, core::Grey));
}

TEST_F(WidgetTest, RichTextLinesStackByTheirHeightOrShareARow) {
  constexpr std::string_view Line = "Elements/Text24_Template.rvMenu";
  MenuRichPanel text(Root);
  // The layout argument says how far the following line moves on. It is empty here, so "Over"
  // begins at the same spot as "Under".
  text.AddTextLine("Under", Line, {});
  const platform::Item over = text.AddTextLine("Over", Line, {.Share = {0, 1}, .Length = {3, 4}});
  const platform::Item next = text.AddTextLine("Next", Line, {}, {10, 0});
  EXPECT_EQ(over->Position(), platform::Point{});
  EXPECT_GT(over->GetSize().Height, 0);
  // The line before moves this one on by its share of the size plus a fixed length: 0 * width + 3
  // across and 1 * height + 4 down. The line's own offset of 10 then makes x 13.
  EXPECT_EQ(next->Position(), (platform::Point{13, over->GetSize().Height + 4}));
}

// Each tile is given the name of its own frame as its id, which is how the loop finds the frame.
// The first tile is selected once the list is laid out, and every Next moves the selection on, so
// each frame is seen both lit and faded.
TEST_F(WidgetTest, EachTileShowsItsFrameOnlyWhileSelected) {
  content::GameMode& mode = Game.Content.Hurlbolt;
  ItemList& tiles = Screen.Items;
  tiles.Add<MenuChapter>("Selection", Root, "Elements/ChapterSelect_Template.rvMenu", *mode.Chapters[1]);
  tiles.Add<MenuShop>("Selection", Root, "Elements/MenuShop.rvMenu", *mode.Packages[0]);
  tiles.Add<MenuShopPackage>("Selection", Root, "Elements/MenuShop.rvMenu", *mode.Packages[0]);
  tiles.Add<MenuImage>("Selection", Root, "Elements/ImageSelect_Template.rvMenu", nullptr);
  tiles.Add<MenuCarSkin>("CarSkinPanel", Root, "Elements/CarSkin_Template.rvMenu");
  tiles.Add<MenuCharacterSelect>("CarSelected", Root, "Elements/CharacterSelect_Template.rvMenu").Color =
      core::White;
  tiles.Add<NewMenuLabel>("Selected_Panel2", Root, "Elements/Underlined_Template.rvMenu", "button_yes");
  tiles.Format(0, 0, 0, 0);

  for (const auto& tile : tiles.Items) {
    const platform::Item frame = tile->Item->Child(tile->Item->Id());
    EXPECT_TRUE(SettlesOn(frame, core::White)) << tiles.Active;
    tiles.Next();
    EXPECT_TRUE(SettlesOn(frame, core::Invisible)) << tiles.Active;
  }
}

TEST_F(WidgetTest, AGlowingCaptionPulsesAgainOnceTheSelectionLeaves) {
  NewItemList list(Game);
  list.Panel = Root;
  auto& element = list.Add<MenuElements::Label>(templates::Row, "button_buy", true);
  MenuLabel label(Game, Root, templates::Row, "button_buy", true);
  element.Activate();
  label.Activate(false);
  // The two checks wait 1.5 seconds each, so a caption that was still pulsing would be likely to
  // show up here.
  EXPECT_TRUE(SettlesOn(element.NameItem2, core::Invisible));
  EXPECT_TRUE(SettlesOn(label.NameItem2, core::Invisible));

  // Being disabled must not keep the glow from coming back when the selection leaves.
  label.Enabled = false;
  element.Deactivate();
  label.Deactivate();
  Play.Wait(3.1);
  EXPECT_GT(element.NameItem2->GetColor().A, 0.25);
  EXPECT_GT(label.NameItem2->GetColor().A, 0.5);
}

TEST_F(WidgetTest, TheSteeringSwitchFlipsEachTimeItIsSelected) {
  MenuSwitch row(Game, Root, "Elements/Switch_Template.rvMenu", "Steering");
  EXPECT_EQ(Play.Text("name:Item"), "Touch");
  // Selecting the row is itself the change; no Left or Right is called.
  row.Activate(true);
  EXPECT_EQ(Play.Text("name:Item"), "Tilt");
}

TEST_F(WidgetTest, TheAttentionButtonIsChosenByThePressOnTheDesktop) {
  MenuButtonAttention button(Game, Root, "Elements/Attention_Template.rvMenu", "button_buy", true);
  button.Parent = [](MenuButtonAttention& chosen) {
    chosen.Select();
    return true;
  };
  // The release comes first, while nothing is selected, so the frame that shows afterwards can
  // only be due to the press.
  EXPECT_FALSE(button.MouseRelease());
  EXPECT_FALSE(Play.Shown("name:Selected"));
  EXPECT_TRUE(button.MouseClick());
  EXPECT_TRUE(Play.Shown("name:Selected"));
  EXPECT_EQ(Clicks(), 1);
}

// The order of the members matters: Bar and Track are looked up among the children of Slider,
// which therefore has to be built before them.
struct SliderTest : WidgetTest {
  MenuSlider Slider{Game, Root, "Elements/MP_text_slider_template.rvMenu", "Level", "Level", {}};
  const platform::Item Bar = Slider.Item->Child("Slider");
  const platform::Rect Track = Slider.Item->Child("SliderPosition")->ScreenRect();
};

TEST_F(SliderTest, StepsInExactTenthsAndStopsAtTheEnds) {
  struct Case {
    const char* From;
    bool Right;
    const char* To;
  };
  // The variable is compared as text, so rounding errors would show: in doubles 0.2 + 0.1 is
  // 0.30000000000000004, yet "0.3" is wanted. 0.95 stops at "1" rather than 1.05, and an unset
  // variable counts as 0.
  for (const Case& step :
       {Case{"0.95", true, "1"}, {"0.8", false, "0.7"}, {"0.2", true, "0.3"}, {"", false, "0"}}) {
    Variables.Set("Level", step.From);
    step.Right ? Slider.Right() : Slider.Left();
    EXPECT_EQ(Variables.Get("Level"), step.To);
    EXPECT_DOUBLE_EQ(Bar->GetSize().Width, Track.Width * Variables.GetNumber("Level"));
  }
}

TEST_F(SliderTest, FollowsADragThatStartsInsideItsAreaAndSnapsAtTheEnds) {
  // Moves the pointer as well as returning the position, because Update follows the pointer and
  // not the point given to MouseClick.
  const auto pointAt = [&](double share) {
    const platform::Point position{Track.Left + Track.Width * share, Track.Top};
    MoveTo(position);
    return position;
  };
  // This press does not start a drag, so Update leaves the variable unset.
  Slider.MouseClick({Slider.Item->Child("ClickableArea")->Position().X, Track.Top});
  Slider.Update();
  EXPECT_EQ(Variables.Get("Level"), "");

  Slider.MouseClick(pointAt(0.5));
  // Close to an end the value snaps to it: 0.02 becomes 0 and 0.98 becomes 1. A pointer beyond the
  // track, at 1.5, is held at 1, and 0.25 is taken as it is.
  for (auto [share, value] : {std::pair{0.02, 0.0}, {0.98, 1.0}, {1.5, 1.0}, {0.25, 0.25}}) {
    pointAt(share);
    Slider.Update();
    EXPECT_NEAR(Variables.GetNumber("Level"), value, 1e-6) << share;
  }

  // The pointer still rests at 0.25. After the release Update must not pull the value back there,
  // so the step to 0.25 + 0.1 = 0.35 has to last.
  Slider.MouseRelease();
  Slider.Right();
  Slider.Update();
  EXPECT_NEAR(Variables.GetNumber("Level"), 0.35, 1e-6);
  // A new drag writes nothing until the pointer leaves the spot where the last one ended.
  Slider.MouseClick(pointAt(0.25));
  Slider.Update();
  EXPECT_NEAR(Variables.GetNumber("Level"), 0.35, 1e-6);
  pointAt(0.5);
  Slider.Update();
  EXPECT_NEAR(Variables.GetNumber("Level"), 0.5, 1e-6);
}

TEST_F(WidgetTest, CyclersWrapAndWriteTheValueNotItsCaption) {
  MenuTextItem cycler(Game, Root, ValueRow, "Size", {"Small", "Medium", "Large"}, 0);
  // Going left from position 0 wraps to the last of the three.
  cycler.Left();
  EXPECT_EQ(cycler.Selection, 2);
  EXPECT_EQ(Play.Text("name:Value"), "Large");
  // Removes this row, so that "name:Value" finds the next one.
  cycler.DelItem();

  // A value outside the list is shown as it stands. The first Right then goes to "0", the second
  // to "1", and the third wraps round to "0" again.
  Variables.Set("Answer", "maybe");
  MenuTextItem_Var bound(Game, Root, "Elements/VideoOption_Template.rvMenu", "Answer",
                         {"button_no", "button_yes"}, {"0", "1"}, "Answer");
  EXPECT_EQ(Play.Text("name:Value"), "maybe");
  for (auto [value, shown] : {std::pair{"0", "No"}, {"1", "Yes"}, {"0", "No"}}) {
    bound.Right();
    EXPECT_EQ(Variables.Get("Answer"), value);
    EXPECT_EQ(Play.Text("name:Value"), shown);
  }
}

TEST_F(WidgetTest, ACheckboxShowsOneOfItsTwoMarks) {
  MenuTextItem_Checkbox box(Game, Root, "Elements/Checkbox_Template.rvMenu", "Box", true);
  EXPECT_TRUE(Play.Shown("name:Check") && !Play.Shown("name:UnCheck"));
  box.Toggle();
  EXPECT_TRUE(!Play.Shown("name:Check") && Play.Shown("name:UnCheck"));
}

TEST_F(WidgetTest, AKeyRowBindsOnlyAcceptedKeysAndOnlyDuringACapture) {
  core::Devices devices(Game.Host);
  // The group name and each action name are joined into a variable, such as Pedals_Jump_0, and one
  // key press sets both actions.
  MenuTextItem_Keycontrol row(Game, Root, ValueRow, "Jump", devices,
                              {"Pedals", {"Jump_0", "Hop_0"}, {{{1, 30}, {57, 57}}}});
  EXPECT_EQ(Play.Text("name:Value"), "[EMPTY]");

  struct Case {
    bool Capture;
    const char* Key;
    const char* Bound;
    bool StillCapturing;
  };
  // The steps share one row, so each starts from what the last one left. Return and Z are refused
  // and the capture goes on; A is bound and ends it. Escape ends a capture and keeps the old key,
  // while Delete outside a capture clears the binding.
  constexpr Case Cases[] = {
      {false, "RVK_A", "", false},
      {true, "RVK_RETURN", "", true},
      {true, "RVK_Z", "", true},
      {true, "RVK_A", "RVK_A", false},
      {true, "RVK_ESCAPE", "RVK_A", false},
      {true, "RVK_SPACE", "RVK_SPACE", false},
      {false, "RVK_DELETE", "", false},
  };
  for (const Case& step : Cases) {
    if (step.Capture) {
      row.ActivateKeyChange();
    }
    row.KeyInput(Game.Host.Input.CodeOf(step.Key));
    row.Update();
    EXPECT_EQ(Variables.Get("Pedals_Jump_0"), step.Bound) << step.Key;
    EXPECT_EQ(Variables.Get("Pedals_Hop_0"), step.Bound) << step.Key;
    EXPECT_EQ(row.KeyChanging, step.StillCapturing) << step.Key;
  }
}

struct SwipeTest : WidgetTest {
  SwipeTest() {
    Gesture.AddSwipeFunctionality(Picture, {&Arrow}, [this](bool next) { Steps.push_back(next); });
  }

  // Leaves the pointer down, so a test decides whether and where it is released.
  void Drag(double distance) {
    PressAt({400, 100});
    MoveTo({400 + distance, 100});
    Play.Frames();
  }
  double XAfter(int ticks) {
    Play.Frames(ticks);
    return Picture->Position().X;
  }

  const platform::Item Picture = Root->Add("Background");
  MenuImageHighlight Arrow{Game, Root, templates::Arrow, nullptr};
  Swipe Gesture{Game, Screen.Lifetime};
  std::vector<bool> Steps;
};

TEST_F(SwipeTest, ALongDragStepsAtOnceAndSlidesOutAndBackIn) {
  for (const double side : {-1, 1}) {
    Drag(151 * side);
    // A slide out takes ten ticks from where the drag left the picture to 1000. Drag has already
    // run the first: 151 + (1000 - 151) / 10 = 235.9. Nine more reach 1000; the picture then comes
    // in from the other side, -900 after one tick and 0 after ten.
    EXPECT_NEAR(XAfter(0), 235.9 * side, 1e-6);
    EXPECT_NEAR(XAfter(9), 1000 * side, 1e-6);
    EXPECT_NEAR(XAfter(1), -900 * side, 1e-6);
    EXPECT_NEAR(XAfter(9), 0, 1e-6);
    EXPECT_FALSE(Arrow.Enabled);
    // The arrow comes back one tick after the picture has arrived.
    Play.Frames();
    EXPECT_TRUE(Arrow.Enabled);
    // The step was taken while the pointer was still down, so this release must not add another.
    ReleaseAt({0, 100});
  }
  EXPECT_THAT(Steps, ElementsAre(true, false));
}

TEST_F(SwipeTest, AShortDragSpringsBack) {
  // Exactly 150 is not yet enough for a step; 151 is. Until the release the picture stays where
  // the pointer has taken it.
  Drag(-150);
  EXPECT_EQ(XAfter(5), -150);
  // The arrow is off during a drag, so a flash must leave its highlight unseen.
  Arrow.Flash();
  EXPECT_EQ(Arrow.Highlight->GetColor(), core::Invisible);

  ReleaseAt({250, 100});
  EXPECT_EQ(XAfter(1), 0);
  EXPECT_TRUE(Arrow.Enabled);
  EXPECT_THAT(Steps, IsEmpty());
}

TEST_F(SwipeTest, ANewPressTakesOverFromASlide) {
  Drag(-200);
  ReleaseAt({200, 100});
  Drag(20);
  // A slide needs about 20 ticks, so after 30 the picture would be back at 0 if the new press had
  // not stopped it. The step already taken still counts.
  EXPECT_EQ(XAfter(30), 20);
  EXPECT_FALSE(Arrow.Enabled);
  EXPECT_THAT(Steps, ElementsAre(true));
}

}  // namespace
}  // namespace menu
