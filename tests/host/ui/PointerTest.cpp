/*
 * Drives the UI's pointer over small markup screens and checks which item hears of it and in what
 * order. One Recorder receives both menu and console events and logs item events as a word and an
 * id. A test pushes a screen, moves, presses, releases or scrolls through Layouts, then reads the
 * log or the last pressed item. TakeEvents empties the log, so an expectation covers what happened
 * since the previous call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "support/UiFixture.h"

namespace {

using platform::Item;
using platform::ItemEvent;
using platform::Point;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Notes each event with the id of its item.
struct Recorder : platform::MenuEvents, platform::ConsoleEvents {
  void ActiveMenu_MouseClick(const Item& item, Point position) override {
    Note("click", item);
    Pressed = item;
    Position = position;
  }
  void ActiveMenu_MouseRelease(const Item& item, Point /*position*/) override { Note("release", item); }
  void ActiveMenu_MouseDoubleClick(const Item& item, Point /*position*/) override { Note("double", item); }
  void ActiveMenu_MouseActivate(const Item& item) override { Note("enter", item); }
  void ActiveMenu_MouseDeactivate(const Item& item) override { Note("leave", item); }
  void ActiveMenu_Proceed_Release(const Item& item) override { Note("proceed", item); }
  void ActiveMenu_MouseSwipeBegan() override { Events.emplace_back("swipe"); }
  void ActiveMenu_MouseSwipeChanged(Point delta) override { Swiped += delta.X; }
  void ActiveMenu_MouseSwipeEnded(Point velocity) override { Velocity = velocity; }
  void ConsoleScroll(double delta) override { Scrolled += delta; }

  // An item without an id leaves the space at the end, so a press on a screen's root reads "click
  // ".
  void Note(const std::string& event, const Item& item) { Events.push_back(event + " " + item->Id()); }

  std::vector<std::string> Events;
  Item Pressed;
  Point Position;
  Point Velocity;
  double Swiped = 0;
  double Scrolled = 0;
};

// Item a covers x from 0 to 100 and b from 100 to 200, both with y from 0 to 100.
constexpr std::string_view TwoButtons =
    "<panel name='A' id='a' size='100 100'/><panel name='B' id='b' size='100 100' offset='100 0'/>";

struct Pointer : testing::Test, support::UiFixture {
  Pointer() {
    Entries.Menu = Game;
    Entries.Console = Game;
  }

  void Click(Point position) {
    Layouts.MovePointer(position);
    Layouts.PressPointer();
    Layouts.ReleasePointer();
  }

  std::vector<std::string> TakeEvents() { return std::exchange(Game->Events, {}); }

  std::shared_ptr<Recorder> Game = std::make_shared<Recorder>();
};

TEST_F(Pointer, GoesToTheTopmostVisibleItemThatTakesIt) {
  // The last case turns a strip about its left end at (60, 0). Unturned it covers y from -10 to 10
  // and misses (50, 50). After 100 degrees its middle line passes x = 51 at y = 50, so the point
  // lies well within its width of 20.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<panel size='100 100'/>", "under"},
      {"<group id='over' size='100 100'/>", "over"},
      {"<group blocking='true' size='100 100'/>", ""},
      {"<group color='1 1 1 0'><panel id='hidden' size='100 100'/></group>", "under"},
      {"<panel color='1 1 1 0'><panel id='own colour' size='100 100'/></panel>", "own colour"},
      {"<group size='10 10'><panel id='beyond' size='100 100'/></group>", "beyond"},
      {"<group size='10 10' clip='true'><panel id='clipped' size='100 100'/></group>", "under"},
      {"<panel id='turned' size='100 20' offset='60 -10' pivot='0 0.5' rotation='100'/>", "turned"},
  };
  for (const auto& [items, id] : cases) {
    Push("<panel id='under' size='100 100'/>" + std::string(items));
    Click({50, 50});
    EXPECT_EQ(Game->Pressed->Id(), id) << items;
  }
}

TEST_F(Pointer, ReportsEnteringLeavingAndWhereItPressed) {
  const Item root = Push(TwoButtons);
  Layouts.MovePointer({10, 10});
  Click({130, 40});
  EXPECT_THAT(TakeEvents(), ElementsAre("enter a", "leave a", "enter b", "click b", "release b"));
  // 130 less the 100 by which b is offset: the position is relative to the item.
  EXPECT_EQ(Game->Position, (Point{30, 40}));
  Click({500, 500});
  EXPECT_THAT(TakeEvents(), ElementsAre("leave b", "click ", "release "));
  EXPECT_EQ(Game->Pressed, root);
}

TEST_F(Pointer, PressesAndScrollingReachAncestorsButReleasesDoNot) {
  const Item holder =
      Push("<group name='Holder'><panel id='row' handler='proceed' size='99 99'/></group>")->Child("Holder");
  for (const auto& [event, name] : {std::pair{ItemEvent::Clicked, "pressed"},
                                    {ItemEvent::Released, "released"},
                                    {ItemEvent::Scroll, "scrolled"}}) {
    holder->SetCallback(event, [this, text = name](double) { Game->Events.emplace_back(text); });
  }
  Click({5, 5});
  Layouts.Scroll(1);
  // The ancestor's callback runs before the row's own click is reported, and "released" is
  // missing.
  EXPECT_THAT(TakeEvents(),
              ElementsAre("enter row", "pressed", "click row", "proceed row", "release row", "scrolled"));
}

TEST_F(Pointer, AnEventThatChangesTheScreenDoesNotReachTheNewOne) {
  for (const ItemEvent event : {ItemEvent::Clicked, ItemEvent::Released}) {
    Push(TwoButtons)->Child("A")->SetCallback(event, [this](double) {
      Push(TwoButtons);
      // Drops what the old screen has reported so far, so whatever is noted later came after the
      // change.
      TakeEvents();
    });
    Click({5, 5});
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Layouts.MovePointer({105, 5});
    // No "leave a" comes first, because the click that opened the new screen did not enter its a.
    EXPECT_THAT(TakeEvents(), ElementsAre("enter b"));
  }
}

TEST_F(Pointer, CallbacksMayDestroyWhatTheyBelongTo) {
  const std::function<void(const Item&)> deeds[] = {
      [](const Item& root) { root->Child("A")->Remove(); },
      [](const Item& root) { root->Clear(); },
      [](const Item& root) { root->Remove(); },
      [this](const Item&) { Layouts.ClearStack(); },
  };
  for (const auto event :
       {ItemEvent::Activate, ItemEvent::Clicked, ItemEvent::Released, ItemEvent::Deactivate}) {
    for (const auto& deed : deeds) {
      const Item root = Push(TwoButtons);
      const Item button = root->Child("A");
      button->SetCallback(event, [&, root, button](double) {
        // The callback removes itself while it runs and still needs its captures afterwards. This
        // also keeps the deed from being done twice.
        button->SetCallback(event, nullptr);
        deed(root);
      });
      Click({5, 5});
      // Moves off A, which sets off Deactivate; the click before covers the other three events.
      Click({105, 5});
      EXPECT_FALSE(button);
    }
  }
}

TEST_F(Pointer, ASecondClickSoonOnTheSameItemIsADoubleClick) {
  Push(TwoButtons);
  const auto clickAfter = [this](double seconds, double x) {
    Layouts.Update(seconds);
    Click({x, 5});
    return TakeEvents().back();
  };
  // The limit lies between 0.29 and 0.31 seconds. A double click uses up both clicks, so the one
  // 0.1 seconds later counts as a first again.
  EXPECT_EQ(clickAfter(0, 5), "release a");
  EXPECT_EQ(clickAfter(0.31, 5), "release a");
  EXPECT_EQ(clickAfter(0.29, 5), "double a");
  EXPECT_EQ(clickAfter(0.1, 5), "release a");
  EXPECT_EQ(clickAfter(0.1, 105), "release b");
}

TEST_F(Pointer, ADragIsASwipe) {
  Push("<panel size='100% 100%'/>");
  Layouts.PressPointer();
  Layouts.MovePointer({5, 0});
  EXPECT_THAT(Game->Events, Not(Contains("swipe")));
  for (int frame = 1; frame <= 30; ++frame) {
    // 10 units in 0.02 seconds make the 500 per second expected below, and 30 frames make 300
    // units. The 5 units moved before the swipe began are part of that total.
    Layouts.MovePointer({10.0 * frame, 0});
    Layouts.Update(0.02);
  }
  Layouts.ReleasePointer();
  EXPECT_THAT(Game->Events, Contains("swipe").Times(1));
  EXPECT_EQ(Game->Swiped, 300);
  EXPECT_NEAR(Game->Velocity.X, 500, 1);
}

TEST_F(Pointer, AWithdrawnPressClicksNothing) {
  Push(TwoButtons);
  Layouts.PressPointer();
  Layouts.WithdrawPointer();
  EXPECT_FALSE(Layouts.IsPointerDown());
  Layouts.ReleasePointer();
  EXPECT_THAT(TakeEvents(), ElementsAre("enter a", "click a", "leave a"));
}

TEST_F(Pointer, PassesThroughAClosedMenuToTheHud) {
  Layouts.CreateHud(Layout("<panel id='hud' size='300 300'/>"));
  const Item menu = Push(TwoButtons);
  Click({250, 250});
  EXPECT_EQ(Game->Pressed, menu);

  Layouts.PressPointer();
  // The menu fades while it is pressed. The release that follows must reach neither it nor the
  // HUD, so the log below starts with the next click.
  menu->FadeTo({1, 1, 1, 0});
  TakeEvents();
  Layouts.ReleasePointer();
  Click({5, 5});
  EXPECT_THAT(TakeEvents(), ElementsAre("enter hud", "click hud", "release hud"));
}

TEST_F(Pointer, TheOpenConsoleKeepsItFromTheGame) {
  Push(TwoButtons);
  Layouts.CreateConsole(Layout("<panel handler='console-scroll'><text id='back' size='50 50'/></panel>"));
  Layouts.ShowConsole(true);
  Click({105, 5});
  Click({5, 5});
  // The pointer rests on "back", which names no handler, so the scroll has to climb to the panel
  // around it. The amount arrives with its sign turned.
  Layouts.Scroll(1);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_LT(Game->Scrolled, 0);
}

}  // namespace
