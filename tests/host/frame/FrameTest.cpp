/*
 * Checks the order and the number of the calls that the host makes into a game during a frame. The
 * game is a Diary that adds a letter to a string for each call, so a frame reads as a word such as
 * "itpue". Tests hook into a tick through InTick to load, pause or quit in the middle of a frame,
 * and then compare the string or count its ticks. The last two tests cover web addresses and
 * pictures.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "host/frame/Host.h"
#include "host/system/NativeFile.h"
#include "platform/LevelSession.h"

namespace {

/// A game that only notes what the host calls, a letter each.
struct Diary : platform::ProgramEvents, platform::MenuEvents {
  void MenuInput(double /*elapsedTime*/) override { Calls += 'i'; }
  void OnUpdatePhysics(double elapsedTime) override {
    Calls += 't';
    GameTime += elapsedTime;
    InTick();
  }
  void MenuUpdatePostPhysics(double /*elapsedTime*/) override { Calls += 'p'; }
  void OnUpdate(double /*elapsedTime*/) override { Calls += 'u'; }
  void OnFrameEnd() override { Calls += 'e'; }
  void Prepare() override { Calls += 'P'; }

  [[nodiscard]] long Ticks() const { return std::ranges::count(Calls, 't'); }

  std::string Calls;
  double GameTime = 0;
  // Does nothing by default, so a tick can call it unconditionally. Assigning a fresh Diary
  // removes a test's hook along with the notes.
  std::function<void()> InTick = [] {};
};

struct Frame : testing::Test {
  // Runs after all members are built, so Game exists although it is declared last.
  Frame() {
    Services.EntryPoints.Program = Game;
    Services.EntryPoints.Menu = Game;
  }

  host::TempFolder Home;
  host::Host Host{{.System = {.Home = Home.Path(), .Log = {.KeepLines = true}},
                   .SimulatedScreen = platform::Size{320, 200}}};
  const platform::Services& Services = Host.Services();
  std::shared_ptr<Diary> Game = std::make_shared<Diary>();
};

TEST_F(Frame, CallsBackFirstAndLoadsLast) {
  Host.Parts().Calls.Post([this] { Game->Calls += 'c'; });
  Game->InTick = [this] { Services.Session.LoadScene("Menu"); };
  EXPECT_TRUE(Host.RunFrame());
  // The posted call runs before the input. The scene asked for during the tick is prepared only
  // after the frame has ended.
  EXPECT_EQ(Game->Calls, "citpueP");
  EXPECT_EQ(Services.Session.ScriptName(), "Menu");
}

TEST_F(Frame, TicksSixtyTimesASecondAtAnyFrameRateAndTimeScale) {
  Services.Physics.SetTimeScale(0.5);
  for (const int rate : {13, 30, 60, 144, 1000}) {
    *Game = {};
    for (int frame = 0; frame < 10 * rate; ++frame) {
      Host.Advance(1.0 / rate);
    }
    // Ten seconds give 600 ticks at any rate. The time scale shortens what a tick is told, not how
    // often it comes: 600 / 60 × 0.5 = 5 seconds.
    EXPECT_EQ(Game->Ticks(), 600) << rate;
    EXPECT_NEAR(Game->GameTime, 5, 1e-6) << rate;
  }
}

TEST_F(Frame, MakesUpForOnlyAFewTicksOfAStall) {
  Host.Advance(30);
  Host.RunFrame();
  // Thirty seconds would owe 1800 ticks. The stall and the frame after it run 7 between them, and
  // the rest are dropped.
  EXPECT_EQ(Game->Ticks(), 7);
}

TEST_F(Frame, APauseStopsTheTicksAtOnceAndOwesNone) {
  Game->InTick = [this] { Services.Variables.SetNumber("IntPause", 1); };
  Host.Advance(0.05);
  Host.Advance(0.05);
  // A frame of 0.05 seconds is worth three ticks, but the first one pauses and the others are not
  // run. The paused frame has neither a tick nor the call that follows it.
  EXPECT_EQ(Game->Calls, "itpueiue");

  *Game = {};
  // The fresh Diary no longer pauses in its tick, so the single tick below shows that the time
  // lost to the pause is not made up.
  Services.Variables.SetNumber("IntPause", 0);
  Host.RunFrame();
  EXPECT_EQ(Game->Ticks(), 1);
}

TEST_F(Frame, QuittingFinishesTheFrameAndRunsNoOther) {
  Game->InTick = [this] { Host.Quit(); };
  EXPECT_FALSE(Host.RunFrame());
  EXPECT_FALSE(Host.RunFrame());
  EXPECT_EQ(Game->Calls, "itpue");
}

TEST_F(Frame, OnlyWebAddressesAreOpened) {
  const auto& log = Host.Parts().Log.Lines();
  for (const char* address : {"file:///etc/passwd", "--help", "http://a b", "https://a\n"}) {
    Host.OpenWebPage(address);
    EXPECT_THAT(log.back(), testing::HasSubstr("Cannot open"));
  }
  Host.OpenWebPage("HTTPS://example.org/?a=1&b=$(x)");
  // An empty address adds no line to the log, so the last line is still that of the call before.
  // That call also shows that capitals in the scheme are accepted.
  Host.OpenWebPage("");
  EXPECT_EQ(log.back(), "Opening the web page HTTPS://example.org/?a=1&b=$(x)");
}

TEST_F(Frame, TwoHostsTakePicturesInTurn) {
  const auto picture = [this](host::Host& host) {
    host.SavePicture(Home.Path() + "/shot.png");
    return host::ReadNativeFile(Home.Path() + "/shot.png").value();
  };
  Services.Layouts.Push("IntroMenu");
  const std::string title = picture(Host);
  {
    // Has the same size as the first host but no layout pushed, so the pictures differ by content.
    // The first host must draw the same picture while the other lives and after it is gone.
    host::Host other({.System = {.Home = Home.Path()}, .SimulatedScreen = Host.Resolution()});
    EXPECT_NE(picture(other), title);
    EXPECT_EQ(picture(Host), title);
  }
  EXPECT_EQ(picture(Host), title);
  EXPECT_THROW(Host.SavePicture(Home.Path() + "/no/such/folder.png"), std::runtime_error);
}

}  // namespace
