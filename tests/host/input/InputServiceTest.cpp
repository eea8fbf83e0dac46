/*
 * Feeds key, finger, pad and text input to the input service and compares the outcome with an
 * expected log. Menu actions, listener notes, typed characters and console changes land in one
 * text in the order they happen, where + is a press, = a repeat and - a release. Events() hands
 * that text over and empties it, so an expectation covers just what happened since the last read.
 * Held state is read through IsDown and TakeControls instead. RunInputTest adds screen buttons and
 * a first Update that puts the driver in the car.
 */
#include "host/system/SettingsText.h"
#include "support/InputFixture.h"

namespace {

using host::RunState;
using platform::KeyEdge;

struct InputTest : support::InputFixture {
  void Down(const std::string& key) { Input.KeyDown(Key(key)); }
  void Up(const std::string& key) { Input.KeyUp(Key(key)); }
  void Tap(const std::string& key) {
    Down(key);
    Up(key);
  }
  void Listen(const std::string& key, KeyEdge edge, const std::string& note) {
    Input.AddListener(Key(key), edge, [this, note] { Game->Note(note); });
  }
};

struct RunInputTest : InputTest {
  // Both points are the centres of the button rectangles set up in the constructor, so a finger
  // there hits exactly one button.
  static constexpr platform::Point OnGas = {850, 550};
  static constexpr platform::Point OnEject = {50, 550};

  RunInputTest() {
    Input.SetScreenButton(Key("SCREENBUTTON_0"), {800, 500, 100, 100});
    Input.SetScreenButton(Key("SCREENBUTTON_5"), {0, 500, 100, 100});
    Input.Update(RunState::DriverInCar);
  }

  /// The numbers of the screen buttons that are down.
  std::string Buttons() {
    std::string down;
    // Walks the numbers in rising order, so the text does not depend on which button went down
    // first: 5 and then 0 still gives "05".
    for (const char number : std::string("012345")) {
      if (Input.IsDown(Key(std::string("SCREENBUTTON_") + number))) {
        down += number;
      }
    }
    return down;
  }
};

TEST_F(InputTest, KeyboardCodesAreScanCodes) {
  // Just the first entry spells out its pair type, and the list takes its element type from it.
  // The lower-case "up" shows that case does not matter, and "NOPE" that an unknown name gives 0.
  for (const auto& [name, code] : {std::pair{"ESCAPE", 1},
                                   {"0", 11},
                                   {"TAB", 15},
                                   {"LCONTROL", 29},
                                   {"GRAVE", 41},
                                   {"BACKSLASH", 43},
                                   {"PERIOD", 52},
                                   {"SPACE", 57},
                                   {"SCROLL", 70},
                                   {"DECIMAL", 83},
                                   {"up", 200},
                                   {"DOWN", 208},
                                   {"NOPE", 0}}) {
    EXPECT_EQ(Key(name), code) << name;
  }
  EXPECT_EQ(Input.DisplayName(Key("LSHIFT")), "Left Shift");
  EXPECT_EQ(Key("XBOX0_RIGHTTRIGGER"), platform::LastJoystickKey);
}

TEST_F(InputTest, EveryKeyOfTheBindingFilesHasACodeOfItsOwn) {
  const auto files = System.Files.List("Scripts/InputDevices/*.cfg");
  // Stops the test when the files are not found; the loops below would otherwise pass without
  // checking anything.
  ASSERT_EQ(files.size(), 6);
  for (const auto& file : files) {
    const std::string text = System.Files.Read(file).value();
    for (const auto& line : host::ContentLines(text)) {
      const std::string name = host::Unquoted(host::SplitSetting(line.Text).value().Value);
      // Goes from name to code and back. If two names shared a code, one of them would come back
      // as the other.
      EXPECT_EQ(Input.NameOf(Input.CodeOf(name)), name) << file << ":" << line.Number;
    }
  }
}

TEST_F(InputTest, AKeyRaisesItsMenuActionsAndThenReachesItsListeners) {
  Listen("ESCAPE", KeyEdge::Down, "down");
  Listen("ESCAPE", KeyEdge::Up, "up");
  Down("ESCAPE");
  // A second press without a release is what a held key sends when it repeats. It must raise
  // nothing, and neither must the second release below.
  Down("ESCAPE");
  EXPECT_EQ(Events(), "+Toggle +Back down");
  Up("ESCAPE");
  Up("ESCAPE");
  EXPECT_EQ(Events(), "-Toggle -Back up");
}

TEST_F(InputTest, ListenersAddedOrRemovedDuringAnEventMissIt) {
  platform::Input::ListenerId first = 0;
  // The id is captured by reference because it is not known until AddListener returns. The
  // callback goes on using its captures after removing itself, so the service has to keep a
  // running callback alive.
  first = Input.AddListener(Key("Q"), KeyEdge::Down, [&] {
    Input.RemoveListener(first);
    // Relies on ids being handed out one after another: this is the listener added next, which is
    // still waiting for its turn in the same event.
    Input.RemoveListener(first + 1);
    Listen("Q", KeyEdge::Down, "added");
  });
  Listen("Q", KeyEdge::Down, "removed");
  Tap("Q");
  EXPECT_EQ(Events(), "");
  Tap("Q");
  EXPECT_EQ(Events(), "added");
}

TEST_F(InputTest, OnlyTheNewestHeldActionRepeats) {
  Down("LEFT");
  Down("UP");
  // A second key for an action that is already held, so no second +Up is logged.
  Down("XBOX0_DPAD_UP");
  for (int frame = 0; frame < 3; ++frame) {
    Input.Update(RunState::None);
  }
  EXPECT_EQ(Events(), "+Left +Up =Up =Up");
  // The pad still holds the action, so letting go of one of its two keys releases nothing. Once
  // the pad lets go too, the older Left takes over the repeating.
  Up("UP");
  EXPECT_EQ(Events(), "");
  Up("XBOX0_DPAD_UP");
  Input.Update(RunState::None);
  EXPECT_EQ(Events(), "-Up =Left");
}

TEST_F(InputTest, ANewBindingCountsFromTheNextPress) {
  Down("TAB");
  // The binding changes while the old key is held. The release of TAB must still end the Switch it
  // began; after that TAB is silent and Q raises the action, which makes two pairs in all.
  System.Variables.Set("keyboard_menukeys[9]_0", "RVK_Q");
  Up("TAB");
  Tap("TAB");
  Tap("Q");
  EXPECT_EQ(Events(), "+Switch -Switch +Switch -Switch");
}

TEST_F(InputTest, TypesWholeCharactersAndRepeatsOnlyBackspace) {
  // These characters take one, two and three bytes in UTF-8, so six bytes must come out as three
  // events.
  Input.Type("aé€");
  Down("BACK");
  // The repeated BACK types a second '\b', while the repeated RETURN below adds neither a
  // character nor an action.
  Down("BACK");
  Down("RETURN");
  Down("RETURN");
  EXPECT_EQ(Events(), "'a' 'é' '€' '\b' '\b' '\r' +Proceed");
}

TEST_F(InputTest, ReturnAndEscapeBelongToTheOnScreenKeyboard) {
  Listen("RETURN", KeyEdge::Down, "listener");
  for (const char* closer : {"ESCAPE", "XBOX0_B"}) {
    // Has to be shown again in each round, because the closing key of the round before has hidden
    // it.
    Input.ShowKeyboard(true);
    Tap("RETURN");
    Tap(closer);
    EXPECT_EQ(Events(), "'\r' hidden") << closer;
  }
  // With the keyboard hidden, the key has its menu actions back.
  Down("ESCAPE");
  EXPECT_EQ(Events(), "+Toggle +Back");
}

TEST_F(RunInputTest, TheOpenConsoleTakesPressesAndLetsReleasesThrough) {
  Listen("UP", KeyEdge::Down, "old");
  Listen("UP", KeyEdge::Up, "old-up");
  Down("UP");
  Down("GRAVE");
  // The character that belongs to the key press which opened the console; it must not end up in
  // the console's text.
  Input.Type("`");
  Up("GRAVE");
  // Opening the console ends the held menu action at once, though the key is still down. The
  // listener's "old-up" waits for the real release below.
  EXPECT_EQ(Events(), "+Up old open -Up");
  EXPECT_TRUE(Game->ConsoleShown);

  // Added while the console is open, so it does hear the next press; "old", added before, does
  // not.
  Listen("UP", KeyEdge::Down, "new");
  Up("UP");
  Down("UP");
  Down("LSHIFT");
  Tap("RETURN");
  EXPECT_EQ(Events(), "old-up new '\r'");
  EXPECT_EQ(Input.TakeControls().Gas, 0);
  EXPECT_FALSE(Input.IsDown(Key("LSHIFT")));
  EXPECT_EQ(Buttons(), "");

  Tap("GRAVE");
  EXPECT_EQ(Events(), "close");
  EXPECT_FALSE(Game->ConsoleShown);
}

TEST_F(InputTest, AConsoleThatIsGoneHoldsNoKeys) {
  Tap("GRAVE");
  // Takes the console away while it is open. The next Update has to notice, or key presses would
  // stay blocked with nothing left to close.
  System.Entries.Console = {};
  Input.Update(RunState::None);
  EXPECT_FALSE(Game->ConsoleShown);
  // There is no console to open any more, so its key logs nothing and the character that follows
  // is typed like any other.
  Down("GRAVE");
  Input.Type("`");
  Down("TAB");
  EXPECT_EQ(Events(), "open '`' +Switch");
}

TEST_F(InputTest, TheLayoutTakesAPressFirstAndTheScreenItOpensMissesIt) {
  Listen("MOUSE0", KeyEdge::Down, "old");
  // Runs while the layout handles the press, before listeners are told. The listener added here
  // has to wait for a later press, or a new screen would react to the touch that opened it.
  Game->OnPress = [&] { Listen("MOUSE0", KeyEdge::Down, "new"); };
  Input.FingerDown(7, {1, 2});
  // A second finger while the first is down is no mouse press, and lifting it is no release.
  Input.FingerDown(8, {3, 4});
  Input.FingerUp(8, {3, 4});
  EXPECT_EQ(Events(), "press(1,2) old");
  Input.FingerUp(7, {1, 2});
  EXPECT_EQ(Events(), "release");
}

TEST_F(RunInputTest, FingersHoldButtonsAndDriveOnAnyDevice) {
  for (const char* device : {"Keyboard", "Android", "Touch", "N3DS"}) {
    SCOPED_TRACE(device);
    UseDevice(device);
    Input.FingerDown(1, OnGas);
    Input.FingerDown(2, OnEject);
    EXPECT_EQ(Buttons(), "05");
    EXPECT_EQ(Input.TakeControls().Gas, 1);
    // Slides off the button without lifting. That lets go of button 0 alone, since the other
    // finger still holds 5.
    Input.FingerMoved(1, {400, 300});
    EXPECT_EQ(Buttons(), "5");
    EXPECT_EQ(Input.TakeControls().Gas, 0);
    Input.FingerUp(1, {400, 300});
    Input.FingerUp(2, OnEject);
    EXPECT_EQ(Buttons(), "");
  }
}

TEST_F(RunInputTest, KeysHoldTheirButtonsAndNothingLatches) {
  // Makes button 0 a forward key as well. Since the forward key in turn holds button 0, the two
  // could keep each other down after the release; the Update in the loop would bring that to
  // light.
  System.Variables.Set("Keyboard_ForwardKey_1", "RVK_SCREENBUTTON_0");
  for (const auto& [key, button] :
       {std::pair{"UP", "0"}, {"XBOX0_LEFTTRIGGER", "1"}, {"RCONTROL", "2"}, {"XBOX0_Y", "5"}}) {
    Down(key);
    EXPECT_EQ(Buttons(), button) << key;
    Up(key);
    Input.Update(RunState::DriverInCar);
    EXPECT_EQ(Buttons(), "") << key;
  }
}

TEST_F(RunInputTest, TheJumpKeyKeepsTheButtonItFirstHeld) {
  Down("XBOX0_Y");
  // The same key stands for button 5 in the car and button 3 outside. The change of state must not
  // swap the button under a key that is already held.
  Input.Update(RunState::DriverOut);
  EXPECT_EQ(Buttons(), "5");
  Up("XBOX0_Y");
  Down("XBOX0_Y");
  EXPECT_EQ(Buttons(), "3");
}

TEST_F(RunInputTest, NothingIsPressedOrEjectedBehindAMenu) {
  Down("XBOX0_Y");
  Game->MenuOnTop = true;
  // The release comes while the menu is on top, so button 5 stays down until the menu has gone.
  Up("XBOX0_Y");
  Tap("R");
  Down("DOWN");
  // Closes the menu from within the mouse press further down. That press belongs to the menu and
  // must not hold the button under it.
  Game->OnPress = [&] { Game->MenuOnTop = false; };
  Input.Update(RunState::DriverInCar);
  EXPECT_EQ(Buttons(), "5");
  Up("DOWN");

  Input.FingerDown(host::Mouse, OnGas);
  Input.Update(RunState::DriverInCar);
  EXPECT_EQ(Buttons(), "");
  // The R tapped behind the menu must not be kept and carried out later.
  EXPECT_FALSE(Input.TakeControls().Respawn);
}

TEST_F(RunInputTest, ATapBetweenTicksCountsOnceButNotAcrossTheEjectOrAPause) {
  Tap("LSHIFT");
  EXPECT_TRUE(Input.TakeControls().Jump);
  // Taking the controls uses the tap up, so one tap cannot make two jumps.
  EXPECT_FALSE(Input.TakeControls().Jump);

  Tap("LSHIFT");
  // The driver leaves the car before the tap is taken, and the waiting tap is dropped.
  Input.Update(RunState::DriverOut);
  EXPECT_FALSE(Input.TakeControls().Jump);

  System.Variables.Set("IntPause", "1");
  Tap("LSHIFT");
  EXPECT_FALSE(Input.TakeControls().Jump);
}

TEST_F(RunInputTest, AStickSteersByItsPressureAndPressesOnceWhileItTrembles) {
  // 0.55 presses, 0.45 keeps the press and 0.25 ends it. A single threshold of 0.5 would log two
  // presses here. Steering follows the exact pressure throughout, negative to the right.
  for (const double pressure : {0.25, 0.55, 0.45, 0.55, 0.25}) {
    Input.PadKey(0, Key("XBOX0_LTHUMB_RIGHT"), pressure);
    EXPECT_FLOAT_EQ(Input.TakeControls().Steer, -pressure);
  }
  EXPECT_EQ(Events(), "+Right -Right");
}

TEST_F(RunInputTest, TiltSteersThroughTheGamesCurve) {
  UseDevice("Android");
  Input.Tilt({0.25F, -0.5F, 0});
  const host::Controls controls = Input.TakeControls();
  EXPECT_EQ(controls.Steer, 0.25F);
  EXPECT_EQ(controls.DriverForward, 0.5F);
}

TEST_F(RunInputTest, AJoystickIsSetUpOnceByItsModuleAndWorksOnlyItsOwnBindings) {
  System.Modules.Define("InputDevices\\{C299046D-0000-0000-0000-504944564944}", [&] { Game->Note("wheel"); });
  System.Modules.Define("InputDevices\\DefaultJoystick", [&] { Game->Note("default"); });
  // The name is the product followed by the vendor, four hex digits each. The second joystick has
  // no module under its own id, so the default one runs: product 2 and vendor 1 give 00020001.
  Input.JoystickPlugged(0, {.Vendor = 0x046D, .Product = 0xC299});
  Input.JoystickPlugged(1, {.Vendor = 1, .Product = 2});
  EXPECT_EQ(Events(), "wheel JoystickC299046D default Joystick00020001");

  // Marks the model as set up, so plugging it in again, even as another pad, runs no module.
  System.Variables.Set("JoystickC299046D_Configured", "1");
  System.Variables.Set("JoystickC299046D_BoostKey_0", "RVK_JOY_BUTTON5");
  Input.PadUnplugged(0);
  Input.JoystickPlugged(2, {.Vendor = 0x046D, .Product = 0xC299});
  EXPECT_EQ(Events(), "");
  // The binding was stored under the other joystick's name, so the same button on this one does
  // nothing.
  Input.PadKey(1, Key("JOY_BUTTON5"), 1);
  EXPECT_FALSE(Input.TakeControls().Boost);
  Input.PadKey(2, Key("JOY_BUTTON5"), 1);
  EXPECT_TRUE(Input.TakeControls().Boost);
}

TEST_F(RunInputTest, UnpluggingAPadOrLosingTheFocusLetsGo) {
  Input.PadKey(0, Key("XBOX0_A"), 1);
  Down("DOWN");
  Input.FingerDown(host::Mouse, OnGas);
  Events();
  // Lets go of what the pad held and nothing else: the key and the mouse keep buttons 1 and 0.
  Input.PadUnplugged(0);
  EXPECT_EQ(Events(), "-Proceed");
  EXPECT_EQ(Buttons(), "01");
  Input.ReleaseAll();
  // A press that is cut short is reported as "cancel" and not as "release", so it does not count
  // as a click.
  EXPECT_EQ(Events(), "cancel -Down");
  EXPECT_EQ(Buttons(), "");
  EXPECT_EQ(Input.TakeControls().Gas, 0);
}

}  // namespace
