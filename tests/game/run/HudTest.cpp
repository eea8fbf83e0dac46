/*
 * Plays a stunt step by step with a puppet car and a recorded level, and checks what the player
 * sees and hears from the opening overlay to the results. The tests send the events that a level
 * would send, run an exact number of frames or seconds, and then read the screen, the variables
 * and the car. Frame counts matter: the countdown takes 180 frames and aiming can begin on the one
 * after it.
 */
#include <gmock/gmock.h>

#include "game/core/Text.h"
#include "game/menu/Dispatch.h"
#include "game/run/RunRig.h"
#include "platform/EntryPoints.h"
#include "platform/Variables.h"

namespace run {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct MovingPiece : platform::LevelObject {
  void Start() override { ++Starts; }
  int Starts = 0;
};

TEST(RunEvents, AnswerTheLevelsQueries) {
  RunRig rig;
  // The index is the player's number less one. Names that do not fit the pattern, with the number
  // 0 or with trailing letters, fall back to 0.
  for (const auto& [name, index] :
       {std::pair{"Player 1", 0}, {"Player 4", 3}, {"Player 0", 0}, {"Player 3x", 0}, {"Car 2", 0}}) {
    EXPECT_EQ(rig.Events.HUD_GetPlayerIndex(name), index) << name;
  }
  // With 1 as the second argument the results fit 4 + number - 1, so Player 2 gives 5 and Player
  // 01 is read as 1.
  for (const auto& [name, index] :
       {std::pair{"Player 2", 5}, {"Player 01", 4}, {"Player 0", 0}, {"Nobody", 0}}) {
    EXPECT_EQ(rig.Events.HUD_GetCharacterIndex(name, 1), index) << name;
  }
  rig.Content().ActiveGameMode = nullptr;
  // Without a game mode the step is 32 instead of 4: 32 + 2 - 1 = 33.
  EXPECT_EQ(rig.Events.HUD_GetCharacterIndex("Player 2", 1), 33);
  rig.Events.UpdateLaunchAngle(0.5);
  // The event passes a fraction of the full 45 degrees, so 0.5 becomes 22.5.
  EXPECT_EQ(rig.Variable("LaunchAngle"), "22.5");
}

TEST(Overlay, CyclesTheGoalLinesAndStartsOneRun) {
  RunRig rig;
  rig.Stunt().GoalIndex = content::Mission::BronzeMedal;
  rig.Prepare();
  rig.Wait(1);
  EXPECT_EQ(rig.Level.Gravity, 500);
  const std::string first = rig.Text("name:GoalText");
  EXPECT_THAT(first, HasSubstr("2000"));
  rig.Events.HUD_NextGoalText();
  EXPECT_NE(rig.Text("name:GoalText"), first);
  rig.Events.HUD_NextGoalText();
  // The third step comes back to the first line, so three goal lines take turns.
  rig.Events.HUD_NextGoalText();
  EXPECT_EQ(rig.Text("name:GoalText"), first);

  // Points scored before the run has started must not count, hence the 0 below.
  rig.Score(6, 500);
  rig.Down("RVK_RETURN");
  // The key and the click both ask for the start, yet just one run may be counted and one
  // SkipIntro fired.
  rig.Click("name:RaceTitle");
  EXPECT_EQ(rig.Text("name:StuntScore"), "0");
  EXPECT_EQ(rig.Stunt().PlayCount, 1);
  EXPECT_THAT(rig.Level.Fired, ElementsAre("SkipIntro"));
}

TEST(Overlay, WaitsForTheMotionControllersCalibration) {
  RunRig rig;
  rig.Services().Variables.Set("inputdevice0", "Sixense");
  rig.Prepare();
  const auto& menus = rig.Services().EntryPoints.Menu;
  // The cases share one rig, so the code that lets the start through has to come last. Return does
  // nothing after the two before it.
  for (const auto& [key, screen] :
       {std::pair{299999, "HUD_CutsceneBars"}, {301105, "HUD_CutsceneBars"}, {301104, "HUD_Hurlbolt"}}) {
    menus->KeyInput(key);
    rig.Press("RVK_RETURN");
    EXPECT_EQ(rig.Screen(), screen) << key;
  }
}

TEST(Hud, CountsDownAndThenLetsThePlayerAim) {
  RunRig rig;
  const auto piece = std::make_shared<MovingPiece>();
  const auto ofAnEarlierLevel = std::make_shared<MovingPiece>();
  rig.Events.InitWorldObject(ofAnEarlierLevel);
  // Ending the run must forget the pieces registered so far, so that the earlier level's piece is
  // not started with this one's.
  rig.Events.EndRun();
  rig.Events.InitWorldObject(piece);
  rig.Content().ExtraHop.CurrentLevel = 2;
  rig.Begin();
  // Two bought levels give three jumps.
  EXPECT_EQ(rig.Car->Driver->Jumps, 3);

  // Held from before the countdown, so that the slow motion can show the very frame in which
  // aiming begins.
  rig.Down("RVK_LSHIFT");
  // The checks fall on frames 0, 60 and 120, before the sound in question has been played. After
  // the third round, at frame 180, the piece has started.
  for (const char* sound : {"Audio/2.wav", "Audio/1.wav", "Audio/0.wav"}) {
    EXPECT_EQ(piece->Starts, 0);
    EXPECT_EQ(rig.TimesPlayed(sound), 0) << sound;
    rig.Frames(60);
    EXPECT_EQ(rig.Level.Scale, 1);
  }
  EXPECT_EQ(piece->Starts, 1);
  EXPECT_EQ(ofAnEarlierLevel->Starts, 0);
  rig.Frames(1);
  EXPECT_EQ(rig.Level.Scale, 0.5);
  EXPECT_EQ(rig.TimesPlayed("Audio/0.wav"), 1);
}

// The angle moves by 0.75 a step and turns at both ends: 60 steps reach 45, step 61 is back at
// 44.25, and step 120 is at 0 again. After 150 steps it is on its second way up, at 30 x 0.75 =
// 22.5.
TEST(LaunchAim, SweepsUpTo45AndBack) {
  RunRig rig;
  rig.Go();
  for (const auto& [steps, angle] : {std::pair{1, 0.75}, {60, 45.0}, {61, 44.25}, {120, 0.0}, {150, 22.5}}) {
    rig.Down("RVK_LSHIFT");
    rig.Frames(steps);
    EXPECT_EQ(rig.Events.GetLaunchAngle(), angle) << steps;
    rig.Up("RVK_LSHIFT");
    // An update of zero length handles the release without another step of the sweep, so the
    // launch gets the angle just read.
    rig.Context().Menus.HUD()->Update(0);
    EXPECT_EQ(rig.Car->Driver->Launches.back(), angle) << steps;
    EXPECT_EQ(rig.Events.GetLaunchAngle(), 0);
  }
}

TEST(TouchControls, FillTheCornersOfAnyScreenAndLightEjectOnlyOnceItAims) {
  for (const platform::Size size : {platform::Size{1024, 576}, {1920, 1080}}) {
    RunRig rig("Stunt11", {.Platform = platform::Device::Android, .Size = size});
    rig.Begin();
    rig.Down("RVK_LSHIFT");
    // Halfway through the countdown; the 91 frames further down make 181, the first on which the
    // player aims.
    rig.Frames(90);
    EXPECT_FALSE(rig.Shown("name:Button_Activate")) << "the countdown is still on";

    const double w = std::stod(rig.Variable("VirtualRTx"));
    const double h = std::stod(rig.Variable("VirtualRTy"));
    // Gas, brake, boost, eject and extra jump, by their left and top edges.
    for (const auto& [left, top] : {std::pair{w - 256, h - 256},
                                    {w - 512, h - 256},
                                    {w - 256, h - 506},
                                    {0.0, h - 300},
                                    {0.0, h - 448}}) {
      const std::string line = "x = " + core::NumberText(left) + " y = " + core::NumberText(top);
      EXPECT_TRUE(rig.Logged(line)) << line;
    }

    rig.Frames(91);
    EXPECT_TRUE(rig.Shown("name:Button_Activate"));
  }
}

TEST(Hud, FadesTheCarOutOverTwentyTwoStepsAfterTheEject) {
  RunRig rig;
  rig.Go();
  rig.Events.Eject(rig.Car);
  // The two checks bracket the end of the fade: the car is still faintly heard after 100 frames
  // and silent after 112.
  rig.Frames(100);
  EXPECT_GT(rig.Car->Loudness, 0.1);
  EXPECT_LT(rig.Car->Loudness, 0.2);
  rig.Frames(12);
  EXPECT_EQ(rig.Car->Loudness, 0);
}

TEST(Hud, ShowsTheInstrumentsAndSwapsThemAtTheEject) {
  RunRig rig;
  rig.Stunt().WorldGravity = 50;
  rig.Go();
  rig.Wait(1);
  EXPECT_EQ(rig.Text("name:PlayerSpeed"), "27");
  rig.Services().Variables.Set("UnitSystem", "imperial");
  rig.Frames();
  // The same speed in miles: 27 x 0.621 is about 16.8, shown as 17.
  EXPECT_EQ(rig.Text("name:PlayerSpeed"), "17");

  rig.Events.HUD_SetExtraLaunchCount(rig.Car, 1);
  // Another car's eject must leave the gravity at 500; only the local car's brings in the stunt's
  // own value of 50.
  rig.Events.Eject(std::make_shared<PuppetCar>());
  EXPECT_EQ(rig.Level.Gravity, 500);
  rig.Events.Eject(rig.Car);
  rig.Car->Driver->Stopping = 0.25;
  rig.Level.Scale = 0.5;
  rig.Wait(2);
  EXPECT_EQ(rig.Level.Gravity, 50);
  EXPECT_EQ(rig.Car->Loudness, 0);
  EXPECT_EQ(rig.Text("name:StuntStopTimer"), "1.5");
  EXPECT_FALSE(rig.Shown("name:GasButton"));
  EXPECT_TRUE(rig.Shown("name:ExtraJumpButton"));
  // The button depends on the launches that are left, so it goes as soon as the count is 0.
  rig.Events.HUD_SetExtraLaunchCount(rig.Car, 0);
  EXPECT_FALSE(rig.Shown("name:ExtraJumpButton"));
}

TEST(Hud, NoticesAreAboutTheLocalCarOnly) {
  RunRig rig;
  rig.Go();
  rig.Wait(1);
  // The other car comes first because a notice, once shown for the local car, would still be
  // there.
  for (const auto& car : {std::make_shared<PuppetCar>(), rig.Car}) {
    rig.Events.HUD_CarCrash(car);
    rig.Events.HUD_StartWrongWay(car);
    rig.Events.HUD_UpdateKillMove(car, 1);
    for (const char* notice : {"name:Crashed", "name:WrongWay", "name:Killmove"}) {
      EXPECT_EQ(rig.Shown(notice), car == rig.Car) << notice;
    }
  }
  rig.Events.HUD_Respawn(rig.Car);
  rig.Events.HUD_EndWrongWay(rig.Car);
  // The notice needs the full value of 1, so a little less takes it away.
  rig.Events.HUD_UpdateKillMove(rig.Car, 0.999);
  EXPECT_FALSE(rig.Shown("name:Crashed") || rig.Shown("name:WrongWay") || rig.Shown("name:Killmove"));
}

TEST(Hud, PopupsStayApartAndExpire) {
  RunRig rig;
  rig.Go();
  rig.Events.CharacterDamage(250'000, "Head");
  rig.Events.CharacterDamage(250'000, "Chest");
  // The neck counts towards the head, so its hit raises the head's popup from 10 to 20 instead of
  // adding one of its own.
  rig.Events.CharacterDamage(250'000, "Neck");
  rig.Wait(0.5);
  EXPECT_FALSE(rig.Shown("text:Head: 10"));
  const platform::Rect head = rig.Area("text:Head: 20");
  const platform::Rect torso = rig.Area("text:Torso: 10");
  EXPECT_FALSE(head.Contains({torso.Left + torso.Width / 2, torso.Top + torso.Height / 2}));
  rig.Wait(2);
  EXPECT_FALSE(rig.Shown("text:Head: 20"));
  rig.Events.CharacterDamage(250'000, "Head");
  rig.Wait(0.5);
  // The total outlives its popup: three hits of 10 make 30, although the earlier text has expired.
  EXPECT_TRUE(rig.Shown("text:Head: 30"));
}

TEST(Hud, PopupsShrinkInACrowdButMedalsDoNot) {
  constexpr int stone = 25;
  RunRig rig;
  rig.Go();
  for (int count = 0; count < 12; ++count) {
    rig.Score(stone, 1);
  }
  // Large enough for the bronze medal, whose popup must keep the height of the first stone's in
  // spite of the crowd.
  rig.Score(stone, 1500);
  rig.Wait(0.5);
  const double full = rig.Area("text:1 Stone").Height;
  EXPECT_LT(rig.Area("text:12 Stones").Height, 0.8 * full);
  EXPECT_NEAR(rig.Area("key:won_bronze").Height, full, 0.01);
}

TEST(Hud, FinishesByTheFailCameraAndHandsOverAfterThreeSeconds) {
  RunRig rig;
  rig.Go();
  rig.Score(6, 1499);
  rig.Press("RVK_RETURN");
  // With no car to point the camera at, the event is logged and must not end the run's sequence.
  rig.Events.HUD_Hurlbolt_SetCamera("FailCam", true);
  EXPECT_TRUE(rig.Logged("Error: No tempcar defined"));
  rig.Events.HUD_SetTempCar(rig.Car);
  rig.Events.HUD_Hurlbolt_SetCamera("FailCam", false);
  rig.Events.HUD_Hurlbolt_SetCamera("FailCam", true);
  // Comes after the finish and must not count. The score to be kept is 1499, and this point would
  // make it 1500.
  rig.Score(6, 1);
  EXPECT_THAT(rig.Level.Fired, ElementsAre("SkipIntro", "FailCam"));
  EXPECT_TRUE(rig.Car->Driver->Killed);

  // The two waits bracket the hand-over: the panel is still up after 2.9 seconds and the results
  // are there after 3.1.
  rig.Wait(2.9);
  EXPECT_TRUE(rig.Shown("key:hud_lose"));
  rig.Wait(0.2);
  EXPECT_EQ(rig.Screen(), "RaceResultsHurlbolt");
  EXPECT_EQ(rig.Stunt().LoseCount, 1);
  EXPECT_NEAR(rig.Stunt().TotalPlaytime, 3.1, 0.1);
  EXPECT_EQ(rig.Content().Scores.GetScore(1).Score, 1499);
}

TEST(Hud, AFinishInTheCarRightAfterGoLeavesItsPanelUncluttered) {
  RunRig rig;
  rig.Go();
  // Arrives while the display is still appearing, so the panels have to be hidden even if they
  // were on their way in.
  rig.Events.HUD_StuntFinished(rig.Car);
  rig.Wait(1);
  EXPECT_FALSE(rig.Shown("name:MainPanel"));
  EXPECT_FALSE(rig.Shown("name:GasButton"));
}

TEST(PauseMenu, StopsTheClockAndRestoresWhatItFound) {
  RunRig rig;
  rig.Go();
  rig.Wait(1);
  rig.Click("id:IngameMenuButton");
  EXPECT_EQ(rig.Variable("IntPause"), "1");
  EXPECT_EQ(rig.Car->Loudness, 0);
  rig.Press("RVK_RETURN");
  // These five seconds must not reach the lap timer, which still reads about one second after the
  // menu is left.
  rig.Wait(5);
  rig.Press("RVK_DOWN");
  rig.Press("RVK_RETURN");
  EXPECT_EQ(rig.Variable("IntPause"), "0");
  EXPECT_EQ(rig.Car->Loudness, 1);
  EXPECT_THAT(rig.Text("name:LapTimer"), testing::StartsWith("0:01.0"));

  rig.Events.Eject(rig.Car);
  // Long enough for the fade to end, so the car is silent when the menu opens. Closing it has to
  // bring back that silence and not full loudness.
  rig.Wait(2);
  rig.Press("RVK_ESCAPE");
  rig.Press("RVK_ESCAPE");
  EXPECT_EQ(rig.Car->Loudness, 0) << "the car stays silent in flight";
}

}  // namespace
}  // namespace run
