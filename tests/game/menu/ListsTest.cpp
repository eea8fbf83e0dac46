/*
 * Runs the two kinds of menu list through a live stage: ItemList, borrowed from the screen's
 * Items, and NewItemList, which a test owns and can destroy. Each fixture fills its list with four
 * rows laid out 60 apart, and the tests then step, click or lay it out again. Outcomes are read
 * from the selection, from item positions, from the count of "Clicked" sounds and from the ids
 * that Stage collects in Actions.
 */
#include <gmock/gmock.h>

#include <memory>

#include "game/menu/ButtonRow.h"
#include "game/menu/ConfirmOverlay.h"
#include "game/menu/Stage.h"
#include "game/menu/elements/Label.h"
#include "game/menu/lists/NewItemList.h"
#include "game/menu/widgets/MenuLabel.h"

namespace menu {
namespace {

using MenuElements::Label;
using platform::Point;
using testing::ElementsAre;

struct ItemListTest : StageTest {
  ItemListTest() {
    for (const char* id : {"a", "b", "c", "d"}) {
      List.Add<MenuLabelID>(id, Root, templates::ButtonLeft, id);
    }
    List.Format(0, 0, 0, 60);
  }

  // This is the screen's own list, so keys and clicks sent through Play act on the same rows that
  // a test changes directly.
  ItemList& List = Screen.Items;
};

TEST_F(ItemListTest, StepsRoundTheEnabledWidgetsAndSoundsOnlyWhenItMoves) {
  struct Case {
    std::string_view Enabled;
    int From;
    bool Forward;
    int To;
  };
  // From 3 going forward with "0111", position 0 is passed over and 1 is chosen. With nothing
  // selected (-1), forward gives 0 but backward gives 2, not the last row. If no other row is
  // enabled, Active stays as it was, even at -1.
  constexpr Case Cases[] = {
      {"1111", 3, true, 0},   {"1111", 0, false, 3}, {"0111", 3, true, 1}, {"1111", -1, true, 0},
      {"1111", -1, false, 2}, {"0010", 2, true, 2},  {"0000", 1, true, 1}, {"0000", -1, false, -1},
  };
  for (const Case& step : Cases) {
    for (int position = 0; position < List.Count(); ++position) {
      List.GetItem(position)->Enabled = step.Enabled[position] == '1';
    }
    List.Active = step.From;
    const int clicks = Clicks();
    step.Forward ? List.Next() : List.Prev();
    EXPECT_EQ(List.Active, step.To) << step.Enabled << " from " << step.From;
    // The bool compares as 0 or 1, so a move must sound exactly once and a step that ends where it
    // began must be silent.
    EXPECT_EQ(Clicks() - clicks, step.From != step.To) << step.Enabled << " from " << step.From;
  }

  List.Clear();
  List.Next();
  EXPECT_EQ(List.GetSelectedID(), "none");
  EXPECT_FALSE(Play.Shown("id:a"));
}

TEST_F(ItemListTest, FormatStartsAgainOnEachPanelAndStopsBeforeItsEnd) {
  const MenuLabelID& back = AddBackButton(List, Root->Add("Fragments/ButtonRow.rvMenu"));
  // The last argument is an end that is not itself laid out, and 9 is past the five rows. Row 3 is
  // the third one placed, at 2 * 72 = 144. The back button has a panel of its own, so it starts
  // again at y 0 instead of going on to 216.
  List.Format(5, 0, 0, 72, 1, 9);
  EXPECT_EQ(List.GetItem(0)->Item->Position(), (Point{0, 0}));
  EXPECT_EQ(List.GetItem(3)->Item->Position(), (Point{5, 144}));
  EXPECT_EQ(back.Item->Position(), (Point{5, 0}));

  // Row 3 is the end here and keeps its place; had it been included it would have moved to y 30.
  List.Format(0, 0, 0, 10, 0, 3);
  EXPECT_EQ(List.GetItem(3)->Item->Position(), (Point{5, 144}));
}

TEST_F(ItemListTest, SelectsByItemAndKeepsItsPositionWhenAWidgetGoes) {
  EXPECT_TRUE(List.SetSelection(List.GetItem(2)->Item));
  EXPECT_FALSE(List.SetSelection(Root));
  EXPECT_EQ(List.GetSelectedID(), "c");

  // Active stays at 2 while the rows move up, so the selection passes from "c" to "d". Position 7
  // does not exist and is ignored.
  List.DelItem(0);
  List.DelItem(7);
  EXPECT_EQ(List.GetSelectedID(), "d");
  EXPECT_FALSE(Play.Shown("id:a"));

  // An empty item clears the selection, whereas an unknown one such as Root leaves it alone.
  EXPECT_FALSE(List.SetSelection({}));
  EXPECT_EQ(List.GetSelectedID(), "none");
}

TEST_F(ItemListTest, AListScreenActsOnProceedAndOnARelease) {
  Play.Press("RVK_DOWN");
  Play.Press("RVK_RETURN");
  Play.Click("id:d");
  EXPECT_THAT(Screen.Actions, ElementsAre("b", "d"));
}

TEST_F(ItemListTest, ButtonsShowTheSelectionOnlyOnceItMovesAndNeverWhileDisabled) {
  auto& button = *List.Selected<MenuLabelID>();
  EXPECT_TRUE(SettlesOn(button.Item, core::Halfblack));
  List.SetSelection(button.Item);
  EXPECT_TRUE(SettlesOn(button.Item, core::SelectDarkOrange));

  button.Disable();
  List.SetSelection(button.Item);
  EXPECT_TRUE(SettlesOn(button.Item, {0, 0, 0, 0.5F}));

  button.Disable(true, true);
  EXPECT_EQ(button.NameItem->GetColor().A, 0);
  EXPECT_GT(button.Item->GetColor().A, 0);
  EXPECT_FALSE(Play.Shown("id:a"));

  List.Clear();
  const auto& label = List.Add<MenuLabel>("label", Root, templates::Row, "button_back");
  List.Format(0, 0, 0, 0);
  EXPECT_EQ(label.Item->GetColor(), core::SelectDarkOrange);
}

TEST_F(ItemListTest, TheConfirmOverlayCoversTheScreenOnlyWhileItShows) {
  ConfirmOverlay missing(Game, Root);
  missing.Show();
  EXPECT_FALSE(missing.Visible());
  EXPECT_TRUE(Play.Logged("^1No FadeScreen found"));

  Root->Add("Fragments/ConfirmOverlay.rvMenu");
  ConfirmOverlay confirm(Game, Root);
  confirm.AddYesButton();
  EXPECT_FALSE(Play.Shown("id:yes"));

  // While the overlay shows, the click on "a" arrives as an empty id and not as "a"; after Hide
  // the rows below answer again.
  confirm.Show();
  Play.Click("id:a");
  Play.Click("id:yes");
  confirm.Hide();
  Play.Click("id:b");
  EXPECT_THAT(Screen.Actions, ElementsAre("", "yes", "b"));
}

struct NewItemListTest : StageTest {
  NewItemListTest() {
    List->Panel = Root;
    for (const char* name : {"Zero", "One", "Two", "Three"}) {
      List->Add<Label>(templates::ButtonLeft, name);
    }
    List->Format(100, 100, 0, 60);
  }

  // Held by pointer so that a test can destroy the list midway, even from inside one of its hooks.
  std::unique_ptr<NewItemList> List = std::make_unique<NewItemList>(Game, Screen);
};

// Nothing is selected at first, so the first key picks position 0 whichever way it points. The
// next Up wraps to 3, Down wraps to 0, and the last Down skips the disabled 1 to reach 2.
TEST_F(NewItemListTest, ItsKeysStartAtTheFirstElementAndSkipTheDisabled) {
  NewItemList empty(Game, Screen);
  List->Items[1]->Enabled = false;
  for (auto [key, position] : {std::pair{"RVK_UP", 0}, {"RVK_UP", 3}, {"RVK_DOWN", 0}, {"RVK_DOWN", 2}}) {
    Play.Press(key);
    EXPECT_EQ(List->Active, position) << key;
  }
  EXPECT_EQ(Clicks(), 4);
  EXPECT_EQ(empty.GetSelection(), nullptr);

  // With another stage opened on top, the key must not reach this list.
  Game.Menus.Open<Stage>();
  Play.Down("RVK_DOWN");
  EXPECT_EQ(List->Active, 2);
  List.reset();
}

// Unlike in ItemList, the last position is laid out too: row 2 lands at 7 + 10 = 17, while row 3
// keeps its y of 100 + 3 * 60 = 280.
TEST_F(NewItemListTest, FormatIncludesItsLastPosition) {
  List->Format(7, 8, 10, 0, 1, 2);
  EXPECT_EQ(List->Items[2]->Item->Position(), (Point{17, 8}));
  EXPECT_EQ(List->Items[3]->Item->Position(), (Point{100, 280}));
}

TEST_F(NewItemListTest, ThePointerSelectsAndCallsTheHooksOfEnabledElements) {
  std::string calls;
  auto& one = *List->Items[1];
  one.OnActivate = [&] { calls += "enter "; };
  one.OnClicked = [&] { calls += "press "; };
  one.OnReleased = [&] { calls += "release "; };
  one.OnDeactivate = [&] { calls += "leave"; };

  Play.Click("text:One");
  EXPECT_EQ(List->GetSelection(), &one);
  EXPECT_EQ(Clicks(), 1);
  Play.ClickAt({800, 500});
  EXPECT_EQ(List->GetSelection(), nullptr);

  one.Enabled = false;
  Play.Click("text:One");
  EXPECT_EQ(List->GetSelection(), nullptr);
  EXPECT_EQ(calls, "enter press release leave");
}

TEST_F(NewItemListTest, AHookMayDestroyItsList) {
  // A string this long lives on the heap, inside the hook's own captures. Reading it after
  // List.reset() works only if the running hook outlives its list.
  const std::string longerThanTheHook(100, 'x');
  std::string seen;
  List->Items[0]->OnReleased = [&, longerThanTheHook] {
    List.reset();
    seen += longerThanTheHook;
  };
  Play.Click("text:Zero");
  Play.Click("text:Zero");
  Play.Press("RVK_DOWN");
  EXPECT_EQ(seen, longerThanTheHook);
}

TEST_F(NewItemListTest, AnElementMayOutliveTheListItReportsTo) {
  NewItemList owner(Game);
  bool released = false;
  // The label is owned by one list but reports to the other. Selecting it in the list that doesn't
  // hold it clears the selection there, and its release hook must still run once that list is
  // gone.
  auto& stray = owner.AddItem(std::make_unique<Label>(Game, *List, templates::ButtonLeft, "Stray"));
  stray.OnReleased = [&] { released = true; };

  List->Next();
  List->SetSelection(stray);
  EXPECT_EQ(List->GetSelection(), nullptr);

  List.reset();
  Play.Click("text:Stray");
  EXPECT_TRUE(released);
}

}  // namespace
}  // namespace menu
