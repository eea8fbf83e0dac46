/*
 * Checks how input travels through the menus: held keys and their repeats, clicks, typed
 * characters and key listeners, followed by the logo and music fades that run over several frames.
 * Recorder and Stand append a letter to one shared string for each call that reaches them, so a
 * test compares the whole sequence at once. The fixture opens a Recorder as the active screen, and
 * tests replace it or remove it to see who is next in line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/core/Audio.h"
#include "game/core/KeyListeners.h"
#include "game/menu/Dispatch.h"
#include "platform/Sounds.h"
#include "platform/Variables.h"
#include "support/GameFixture.h"

namespace menu {
namespace {

/// Notes what reaches it, a letter for each call.
class Recorder : public MenuScreen {
 public:
  Recorder(Context& game, std::string& calls, bool logo = false)
      : MenuScreen(game, ScreenId::IntroMenu, "IntroMenu"), Calls(calls) {
    ShowLogo = logo;
  }

  void Left() override { Calls += 'L'; }
  void Right() override { Calls += 'R'; }
  void Proceed() override { Calls += 'P'; }
  void Back() override { Calls += 'B'; }
  void ProcessChar(std::string_view character) override { Calls += character; }
  void MouseClick(const platform::Item& /*item*/, platform::Point /*position*/) override { Calls += 'c'; }
  void MouseDoubleClick(const platform::Item& /*item*/, platform::Point /*position*/) override {
    Calls += 'd';
  }

 private:
  std::string& Calls;
};

/// Stands in for the pre-run overlay or the run HUD, and notes the presses that reach it under its name.
class Stand : public Handler {
 public:
  Stand(Context& game, std::string& calls, char name)
      : Handler(game, ScreenId::HUD_CutsceneBars), Calls(calls), Name(name) {}

  void Refresh() override {}
  void MouseClick(const platform::Item& /*item*/, platform::Point /*position*/) override { Calls += Name; }

 private:
  std::string& Calls;
  const char Name;
};

struct Dispatching : testing::Test {
  // Declared before Game, because the screens inside the game hold a reference to this string and
  // must be destroyed before it.
  std::string Calls;
  support::GameFixture Game;
  Dispatch& Menus = Game.Context().Menus;
  core::KeyListeners& Keys = Game.Context().Keys;
  Recorder& Screen = Menus.Open<Recorder>(Calls);
};

TEST_F(Dispatching, ADirectionRepeatsWhileHeldAndProceedDoesNot) {
  Game.Down("RVK_LEFT");
  // No repeat is due within the first 0.2 seconds; by 0.52 seconds six repeats have joined the
  // first call.
  Game.Wait(0.2);
  EXPECT_EQ(Calls, "L");
  Game.Wait(0.32);
  EXPECT_EQ(Calls, "LLLLLLL");
  Game.Up("RVK_LEFT");

  Calls.clear();
  Game.Down("RVK_RETURN");
  Game.Wait(1);
  // Only the P is counted, since typed characters also end up in Calls through ProcessChar.
  EXPECT_EQ(std::ranges::count(Calls, 'P'), 1);
}

TEST_F(Dispatching, AnotherMenuKeyFiresAtOnceAndALateFrameCatchesUpOneCallAtATime) {
  using enum platform::MenuKey;
  Menus.MenuKeyDown(Left, true, true);
  Menus.MenuKeyDown(Right, true, true);
  // Left is still held but no time has passed, so this call adds nothing. After the 0.125 seconds
  // below it repeats, even though Right was pressed in between.
  Menus.MenuKeyDown(Left, false, true);
  Menus.MenuKeyDown(Right, false, false);
  Menus.MenuInput(0.125);
  Menus.MenuKeyDown(Left, false, true);
  EXPECT_EQ(Calls, "LRL");

  // A late frame of 0.25 seconds is worth three repeats. Each call delivers one of them, and the
  // fourth finds nothing left.
  Menus.MenuInput(0.25);
  for (int call = 0; call < 4; ++call) {
    Menus.MenuKeyDown(Left, false, true);
  }
  EXPECT_EQ(Calls, "LRLLLL");

  // After the release Left fires again at once, although no time has passed since its last call. A
  // held Proceed stays silent even after a full second.
  Menus.MenuKeyDown(Left, false, false);
  Menus.MenuKeyDown(Left, false, true);
  Menus.MenuKeyDown(Proceed, true, true);
  Menus.MenuInput(1);
  Menus.MenuKeyDown(Proceed, false, true);
  Menus.MenuKeyDown(static_cast<platform::MenuKey>(2), true, true);
  EXPECT_EQ(Calls, "LRLLLLLP");
}

TEST_F(Dispatching, APressGoesToTheScreenElseTheOverlayElseTheHudAndADoubleClickOnlyToAScreen) {
  Menus.SetHUD(std::make_unique<Stand>(Game.Context(), Calls, 'h'));
  Menus.SetCutsceneBars(std::make_unique<Stand>(Game.Context(), Calls, 'o'));
  const auto clickTwice = [&] {
    Menus.ActiveMenu_MouseClick({}, {});
    Menus.ActiveMenu_MouseDoubleClick({}, {});
    // The blank closes a round, so the result reads as cd for the screen, o for the overlay, h for
    // the HUD and an empty round when all are gone.
    Calls += ' ';
  };
  clickTwice();
  Menus.SetActiveMenu(nullptr);
  clickTwice();
  Menus.SetCutsceneBars(nullptr);
  clickTwice();
  Menus.SetHUD(nullptr);
  clickTwice();
  // With no screen left, a character and a key must simply be dropped.
  Menus.ProcessChar("x");
  Menus.KeyInput(0);
  EXPECT_EQ(Calls, "cd o h  ");
}

TEST_F(Dispatching, TypedCharactersGoToTheLatestTakeoverWhicheverEndsFirst) {
  core::Scope first;
  core::Scope second;
  Menus.TakeOverProcessChar(first, [&](auto) { Calls += '1'; });
  Menus.TakeOverProcessChar(second, [&](auto) {
    // Ends its own takeover while it is running, so the a arrives here and the b goes to the
    // screen. The captures are still used afterwards, so the handler has to outlast its removal
    // until the call returns.
    second.End();
    Calls += '2';
  });
  first.End();
  Game.Type("ab");
  EXPECT_EQ(Calls, "2b");
}

TEST_F(Dispatching, TheLayoutsBackButtonIsForPlatformsWithoutAKey) {
  // Both games write to the same string, so the single B shows that this call did nothing and only
  // the one on iOS went back.
  Menus.ActiveMenu_Back_Release({});
  support::GameFixture phone({.Platform = platform::Device::IOS});
  phone.Context().Menus.Open<Recorder>(Calls);
  phone.Context().Menus.ActiveMenu_Back_Release({});
  EXPECT_EQ(Calls, "B");
}

TEST_F(Dispatching, TheLogoWaitsOnceAndThenStaysFromScreenToScreen) {
  // Asks for the active screen each time, as every Open below puts another one in its place.
  const auto alpha = [&] { return Menus.ActiveMenu()->Logo->GetColor().A; };
  Menus.Open<Recorder>(Calls, true);
  Game.Wait(0.45);
  EXPECT_EQ(alpha(), 0);
  Game.Wait(1.5);
  // The new screen takes over a logo that is already visible, with no second wait and no fade from
  // zero.
  Menus.Open<Recorder>(Calls, true);
  EXPECT_GT(alpha(), 0.99);
  Menus.Open<Recorder>(Calls, false);
  Game.Wait(0.3);
  EXPECT_LT(alpha(), 0.01);
}

TEST_F(Dispatching, ATimedKeyRepeatsFromTheSixteenthTickEveryThree) {
  Keys.AddKeyListeners(Screen.Lifetime, {"RVK_A"}, core::KeyTrigger::TimedDown, [&] { Calls += 'a'; });
  // The press itself is the first call, tick 16 the second, and then one follows every three
  // ticks: 60 ticks give 2 + (60 - 16) / 3 = 16, rounded down. The 30 ticks after the release must
  // add nothing.
  for (const auto& [ticks, calls] : {std::pair{15, 1U}, {16, 2U}, {19, 3U}, {60, 16U}}) {
    Calls.clear();
    Game.Down("RVK_A");
    Game.Frames(ticks);
    Game.Up("RVK_A");
    Game.Frames(30);
    EXPECT_EQ(Calls.size(), calls) << ticks << " ticks";
  }
}

TEST_F(Dispatching, OnlyTheNewestKeyRepeatsAndOnlyWhileItsScreenLasts) {
  Keys.AddKeyListeners(Screen.Lifetime, {"RVK_A"}, core::KeyTrigger::TimedDown, [&] { Calls += 'a'; });
  Keys.AddKeyListeners(Screen.Lifetime, {"RVK_S"}, core::KeyTrigger::TimedDown, [&] {
    Calls += 's';
    // The third s replaces the screen from within its own listener. Both listeners are bound to
    // that screen's lifetime, so neither the held S nor the later press of A adds anything.
    if (std::ranges::count(Calls, 's') == 3) {
      Menus.Open<Recorder>(Calls);
    }
  });
  Game.Down("RVK_A");
  Game.Down("RVK_S");
  Game.Wait(1);
  Game.Up("RVK_A");
  Game.Press("RVK_A");
  EXPECT_EQ(Calls, "asss");
}

TEST_F(Dispatching, AOneShotFiresOnceAndAModifierGatesItsKey) {
  // The two keys share one shot: S uses it up, so the A that follows does nothing. That first S
  // also shows that the binding below stays silent without Shift.
  Keys.ClickedEvent(Screen.Lifetime, {"RVK_A", "RVK_S"}, [&] { Calls += '1'; });
  Keys.SmartBind(Screen.Lifetime, "RVK_S", core::KeyTrigger::Down, Keys.Shift, [&] { Calls += 'S'; });
  Game.Press("RVK_S");
  Game.Press("RVK_A");
  Game.Down("RVK_LSHIFT");
  // Holding both Shift keys must still give one call and not one for each.
  Game.Down("RVK_RSHIFT");
  Game.Press("RVK_S");
  EXPECT_EQ(Calls, "1S");
}

TEST_F(Dispatching, ANewMusicFadeReplacesTheOneInProgress) {
  const auto volume = [&] { return Game.Services().Sounds.GroupVolume(platform::SoundGroup::Music); };
  Game.Context().Audio.FadeMusicVolume(0.3);
  Game.Frames(130);
  // The fade's target is the factor times the MusicVolume variable, here 0.3 * 0.5 = 0.15.
  EXPECT_DOUBLE_EQ(volume(), 0.15);

  Game.Context().Audio.FadeMusicVolume(0);
  Game.Frames(10);
  // Starts while the fade to silence is under way. If that one went on as well, the volume would
  // not settle at 0.5.
  Game.Context().Audio.FadeMusicVolume(1);
  Game.Frames(200);
  EXPECT_DOUBLE_EQ(volume(), 0.5);
}

TEST_F(Dispatching, AMusicFadeTakesEachStepsTargetBeforeItsWait) {
  platform::Variables& variables = Game.Services().Variables;
  const auto volume = [&] { return Game.Services().Sounds.GroupVolume(platform::SoundGroup::Music); };
  Game.Context().Audio.FadeMusicVolume(0.3);
  Game.Frames(2);
  variables.SetNumber("MusicVolume", 1);
  double firstStep = 1;
  // Runs single frames until the volume first drops below its start of 0.5. The limit of ten lets
  // a fade that does not move fail in the check below and not hang the test.
  for (int frame = 0; frame < 10 && firstStep >= 0.5; ++frame) {
    Game.Frames(1);
    firstStep = volume();
  }
  // The first step still aims at 0.15, giving 0.465, although the variable had already been
  // raised. Later steps read the new value, so the fade ends at 0.3 * 1.
  EXPECT_NEAR(firstStep, 0.5 + (0.15 - 0.5) * 0.1, 1e-9) << "a tenth of the way to the target read before";
  Game.Wait(10);
  EXPECT_DOUBLE_EQ(volume(), 0.3);
}

TEST_F(Dispatching, AMusicFadeEndsOnATargetThatNeverRoundsEqual) {
  platform::Variables& variables = Game.Services().Variables;
  const auto volume = [&] { return Game.Services().Sounds.GroupVolume(platform::SoundGroup::Music); };
  for (const auto& [music, factor] : {std::pair{0.5, 0.25}, {0.5, 0.29}, {1.0, 0.015}}) {
    variables.SetNumber("MusicVolume", music);
    Game.Context().Audio.FadeMusicVolume(factor);
    Game.Wait(10);
    // Compared exactly, because steps of a tenth of the remaining way only come near the target,
    // and the fade has to finish on the value itself.
    EXPECT_EQ(volume(), factor * music) << factor;
    // A fade that was still running would steer towards the factor times 0.7, so hearing the plain
    // 0.7 proves that it has ended.
    variables.SetNumber("MusicVolume", 0.7);
    Game.Frames(10);
    EXPECT_EQ(volume(), 0.7) << factor << ": a slider moved after the fade is heard";
  }
}

}  // namespace
}  // namespace menu
