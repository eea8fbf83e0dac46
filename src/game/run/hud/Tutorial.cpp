/*
 * Leads the player through the tutorial as a chain of stages, each of which sets up the next. The
 * constructor starts DrivingLesson, which waits for the car to reach the launch spot and calls
 * PreLaunch; the release of the eject key leads to PostLaunch, and taps then step through
 * InfoLaunch page by page. Between stages the car is frozen or the run paused, and ResumeTutorial
 * undoes both and clears the panels. Listeners and coroutines are tied to Owner, so they end with
 * it.
 */
#include "game/run/hud/Tutorial.h"

#include <algorithm>
#include <iterator>

#include "game/core/LayoutConstants.h"
#include "game/core/Plane.h"
#include "game/menu/Dispatch.h"
#include "game/run/hud/LaunchAim.h"
#include "game/run/hud/TouchControls.h"
#include "platform/LevelSession.h"
#include "platform/Variables.h"

namespace run {

/// A card that is as large as its text, up to the size of its box.
constexpr std::string_view CardTemplate = "elements\\TutorialPanel.rvMenu";

/// A box on the screen for one text of the tutorial.
struct KeyPanel {
  std::string_view Key;
  platform::Size Size;
  platform::Point Offset{80, 40};
  platform::Point Alignment{core::Left, core::Top};
  std::string_view Template = CardTemplate;
};

namespace {

constexpr platform::Size Lesson{500, 300};
constexpr platform::Size Hint{300, 200};
constexpr platform::Size Page{512, 300};

constexpr KeyPanel DrivingPanels[] = {
    {"TUTORIAL_KEY0", Lesson},
    {"TUTORIAL_KEY1", Hint, {-30, -50}, {core::Right, core::Center}},
    {"TUTORIAL_KEY2", Hint, {-85, 230}, {core::Right, core::Center}, "elements\\TutorialPanel2.rvMenu"},
};
constexpr KeyPanel PreLaunchPanels[] = {{"TUTORIAL_KEY10", Lesson}, {"TUTORIAL_KEY11", Hint, {30, 300}}};
constexpr KeyPanel PostLaunchPanel{"TUTORIAL_KEY20", Lesson};

struct InfoPage {
  KeyPanel Panel;
  std::string_view Camera;
  /// Such a page puts its text into the box of the page before, and the button pulses while it shows.
  bool AboutExtraJump = false;
};

// Shown in this order. A page with AboutExtraJump has to follow one without it, since it needs
// that page's box as its parent.
constexpr InfoPage InfoPages[] = {
    {{"TUTORIAL_KEY30", Page}, "InfoCam0"},
    {{"TUTORIAL_KEY31", Page}, "InfoCam1"},
    {{"TUTORIAL_KEY32", Page, {0, -16}, {core::Center, core::Bottom}}, "InfoCam2"},
    {{"TUTORIAL_KEY32b", Page, {220, 64}, {core::Left, core::Center}}, "InfoCam2", true},
    {{"TUTORIAL_KEY33", Page}, "InfoCam3"},
    {{"TUTORIAL_KEY34", Page}, "InfoCam4"},
};

/// The flight between two stops.
constexpr double FlightSeconds = 0.5;
constexpr std::string_view PointerKey = "RVK_MOUSE0";

/// Three planes fence the end of the tutorial level's runway.
bool ReachedLaunchSpot(platform::Vector position) {
  const core::Plane planes[] = {
      {{17.13814163208, 639.17468261719, -184.4460144043},
       {-0.83984869718552, -0.050231263041496, -0.54049825668335}},
      {{140.29479980469, 628.80474853516, -125.60675048828},
       {0.43446493148804, -0.050231300294399, -0.89928793907166}},
      {{235.78871154785, 623.640625, -38.466800689697},
       {0.93084663152695, -0.016098197549582, -0.36508643627167}},
  };
  // One plane that contains the position is enough; the car need not satisfy all three.
  return std::any_of(std::begin(planes), std::end(planes),
                     [&](const core::Plane& plane) { return plane.Contains(position); });
}

}  // namespace

Tutorial::Tutorial(const menu::Context& game, core::Scope& owner, platform::Item panel, platform::Car car,
                   TouchControls& controls, LaunchAim& aim)
    : Game(game),
      Owner(owner),
      TutorialPanel(std::move(panel)),
      Car(std::move(car)),
      Controls(controls),
      Aim(aim) {
  // The car stands still until ResumeTutorial frees it, and launching stays off until PreLaunch
  // allows it.
  Aim.LaunchEnabled = false;
  FreezeCar();
  // Notes at each press whether a menu covered the run, so that Await can judge the release that
  // follows.
  Game.Keys.AddKeyListeners(Owner, {PointerKey}, core::KeyTrigger::Down,
                            [this] { PressedOnScreen = Covered(); });
  Owner.Run(Game.PhysicsThread, [this] { return DrivingLesson(); });
}

core::Task Tutorial::DrivingLesson() {
  co_await Game.PhysicsThread.Sleep(1);
  Controls.GasButton.PulseFlash();
  for (const KeyPanel& panel : DrivingPanels) {
    AddTutorialPanel(panel);
  }
  // Await only registers the listeners. The coroutine goes straight on to the loop below and
  // checks the position each tick, even while the car is still frozen.
  Await({GasKey, BoostKey}, core::KeyTrigger::Down, [this] {
    ResumeTutorial();
    Controls.GasButton.PulseFlashEnd();
  });

  while (!ReachedLaunchSpot(Car->GetMatrix()[3])) {
    co_await Game.PhysicsThread.Wait(1);
  }
  // Lines the car up exactly for the launch. In a level without this matrix it stays where it was
  // caught.
  if (const auto spot = Game.Host.Session.ScriptMatrix("ForcedCarPos")) {
    Car->SetMatrix(*spot);
  }
  PreLaunch();
}

void Tutorial::PreLaunch() {
  for (const KeyPanel& panel : PreLaunchPanels) {
    AddTutorialPanel(panel);
  }
  Controls.EjectButton.PulseFlash();
  FreezeCar();
  Game.Host.Session.TriggerTarget("PreLaunchCam");
  Aim.LaunchEnabled = true;

  // The same release throws the driver. Behind the pause menu the button stays held until the menu closes.
  Game.Keys.ReleasedEvent(Owner, {EjectKey}, [this] {
    Game.Host.Session.TriggerTarget("KillPreLaunchCam");
    ResumeTutorial();
    Controls.EjectButton.PulseFlashEnd();
    // Gives the thrown driver half a second of flight before PostLaunch pauses the run.
    Owner.Spawn(Game.PhysicsThread, [this]() -> core::Task {
      Game.Host.Session.TriggerTarget("LaunchCam");
      co_await Game.PhysicsThread.Sleep(FlightSeconds);
      PostLaunch();
    });
  });
}

void Tutorial::PostLaunch() {
  AddTutorialPanel(PostLaunchPanel);
  PauseRun();
  AwaitTap([this] {
    ResumeTutorial();
    // The flight goes on for another half second, then stops again for the info pages.
    Owner.After(Game.PhysicsThread, FlightSeconds, [this] {
      PauseRun();
      InfoLaunch(0);
    });
  });
}

void Tutorial::InfoLaunch(std::size_t page) {
  // Each tap calls this with the next page, so the pages run from 0 to 5, and 6 ends the tutorial
  // and lets the run go on.
  if (page == std::size(InfoPages)) {
    ResumeTutorial();
    Game.Host.Session.TriggerTarget("KillInfoCam");
    return;
  }
  const InfoPage& info = InfoPages[page];
  // Page 3 is added inside the box of page 2, so the panels must not be cleared first: that would
  // take away its parent. Page 4 then clears both texts and ends the pulse.
  if (info.AboutExtraJump) {
    Controls.ExtraJumpButton.PulseFlash();
    AddTutorialPanel(info.Panel, PageBox);
  } else {
    ClearTutorial();
    Controls.ExtraJumpButton.PulseFlashEnd();
    PageBox = AddTutorialPanel(info.Panel);
  }
  Game.Host.Session.TriggerTarget(info.Camera);
  AwaitTap([this, page] { InfoLaunch(page + 1); });
}

platform::Item Tutorial::AddTutorialPanel(const KeyPanel& panel) {
  return AddTutorialPanel(panel, TutorialPanel);
}

platform::Item Tutorial::AddTutorialPanel(const KeyPanel& panel, const platform::Item& parent) {
  const platform::Item box = parent->Add(panel.Template);
  // The alignment names both the point on the parent and the point of the box that meets it. With
  // center, bottom and an offset of {0, -16}, the box stands 16 units above the bottom edge.
  box->MoveTo({panel.Offset, panel.Alignment, panel.Alignment}, core::AtOnce);
  box->SetSize(panel.Size);
  box->Child("Text")->SetText(Game.Translate(panel.Key));

  // The card keeps to the side of its box that the box is aligned by, and hangs from the box's top unless the
  // box stands on the screen's bottom. The pointer's card has a place of its own.
  if (panel.Template == CardTemplate) {
    // A box aligned right and center gets its card at the right and top, while one aligned center
    // and bottom keeps both.
    const platform::Point side{panel.Alignment.X,
                               panel.Alignment.Y == core::Bottom ? core::Bottom : core::Top};
    box->Child("Card")->MoveTo({{}, side, side}, core::AtOnce);
  }
  return box;
}

// Stops the car alone. PauseRun instead sets IntPause and leaves the car enabled.
void Tutorial::FreezeCar() {
  Car->SetVolume(0);
  Car->SetInputEnabled(false);
  Car->SetEnabled(false);
}

void Tutorial::PauseRun() {
  Car->SetVolume(0);
  Game.Host.Variables.SetNumber("IntPause", 1);
}

void Tutorial::ResumeTutorial() {
  Car->SetVolume(1);
  Car->SetInputEnabled(true);
  Car->SetEnabled(true);
  Game.Host.Variables.SetNumber("IntPause", 0);
  ClearTutorial();
}

void Tutorial::Await(const core::KeyList& keys, core::KeyTrigger trigger, std::function<void()> next) {
  Awaited = Game.Keys.AddKeyListeners(Owner, keys, trigger, [this, trigger, next = std::move(next)] {
    // A refused input leaves the listeners in place, so the stage keeps waiting for the next one.
    if (Covered() || (trigger == core::KeyTrigger::Up && PressedOnScreen)) {
      return;
    }
    // `next` belongs to the listener that is about to be deleted, so it is copied out first. The
    // deletion has to come before the call, because the step may call Await again, and deleting
    // afterwards would remove the new set in Awaited.
    const auto step = next;
    Game.Keys.DelKeyListeners(Awaited);
    step();
  });
}

void Tutorial::AwaitTap(std::function<void()> next) {
  Await({PointerKey}, core::KeyTrigger::Up, std::move(next));
}

bool Tutorial::Covered() const { return Game.Menus.ActiveMenu() != nullptr; }

}  // namespace run
