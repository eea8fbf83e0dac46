/*
 * Plays the whole game through its keys, frame by frame, and checks flight, scores, screens and
 * log. A test starts or loads a stunt, holds keys down through GameFixture and uses Throw to aim
 * and let go at the lip; RunUntil then waits for what should follow. Car and driver are reached
 * through the session and read for place, speed and state. The last test leaves the stunts for the
 * garage and measures where its previews appear on the screen.
 */
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/frame/Host.h"
#include "host/scene/Scene.h"
#include "host/system/NativeFile.h"
#include "host/world/World.h"
#include "support/GameFixture.h"

namespace {

using support::GameFixture;

constexpr auto Gas = "RVK_UP";
constexpr auto Boost = "RVK_LCONTROL";
constexpr auto Eject = "RVK_LSHIFT";
// How far the aim rises in one tick while the key is held. Throw rounds down to whole ticks, so 26
// degrees become 34 ticks and in fact 25.5 degrees.
constexpr double DegreesPerTick = 0.75;

platform::Car CarOf(GameFixture& game) { return game.Services().Session.GetCar(0); }
glm::vec3 CarAt(GameFixture& game) { return CarOf(game)->GetMatrix()[3]; }
glm::vec3 DriverAt(GameFixture& game) { return CarOf(game)->GetDriver(0)->BoneMatrix("Butt")[3]; }

// The condition is tested before each frame and once more at the end, so it may run many times and
// should change nothing. The result is false when time runs out.
template <class Condition>
bool RunUntil(GameFixture& game, Condition holds, int seconds = 20) {
  for (int frame = 0; frame < seconds * GameFixture::FramesPerSecond && !holds(); ++frame) {
    game.Frames();
  }
  return holds();
}

/// Drives with that key and the gas down, aims, and lets go shortly before the lip.
void Throw(GameFixture& game, const char* pedal, double degrees) {
  const int ticks = static_cast<int>(degrees / DegreesPerTick);
  game.Down(Gas);
  game.Down(pedal);
  // Begins to aim early enough for the ticks to fit in before the lip, reckoning with 0.35 of the
  // car's speed meanwhile. At a speed of 805 and 34 ticks that is 160 units, so the key goes down
  // at about z = -220.
  ASSERT_TRUE(RunUntil(game, [&] { return CarAt(game).z + CarOf(game)->Speed() * 0.35 * ticks / 60 > -60; }));
  game.Down(Eject);
  game.Frames(ticks - 1);
  game.Up(Eject);
  // The release takes effect in this frame. Gas and pedal stay down, so a test that throws again
  // has to let go of them itself.
  game.Frames();
}

TEST(Stunt, AThrowAtTheBullseyeWinsGold) {
  GameFixture game;
  game.StartStunt("Stunt11");
  Throw(game, Boost, 26);
  const platform::Driver driver = CarOf(game)->GetDriver(0);
  ASSERT_TRUE(driver->IsRagdoll());
  EXPECT_EQ(game.Services().Physics.TimeScale(), 1);

  game.Frames(30);
  EXPECT_EQ(driver->ExtraJumps(), 1) << "the key that threw him";
  EXPECT_EQ(driver->SteerAmount(), 1) << "the gas key is still down";
  const platform::Point shown = game.Services().Camera.Project(DriverAt(game));
  EXPECT_NEAR(shown.X / game.Host().VirtualSize().Width, 0.5, 0.1);
  EXPECT_NEAR(shown.Y / game.Host().VirtualSize().Height, 0.6, 0.15);

  ASSERT_TRUE(RunUntil(game, [&] { return driver->StopTimer() >= 1; }));
  EXPECT_TRUE(game.Logged("score Type 6"));
  EXPECT_TRUE(game.Logged("Goud gewonnen"));
  EXPECT_GT(game.TimesPlayed("Coin"), 20);
  game.Until("RaceResultsHurlbolt", 5);
}

TEST(Stunt, AimSpeedAndGravityShapeTheFlight) {
  struct Case {
    const char* Pedal;
    double Degrees;
    double Gravity;
  };
  GameFixture game;
  for (const auto [pedal, degrees, gravity] :
       {Case{Boost, 12, 500}, {Boost, 42, 500}, {Gas, 42, 500}, {Boost, 12, 50}}) {
    game.StartStunt("Stunt11");
    Throw(game, pedal, degrees);
    // Comparing the pointers is enough, since the cases hold the very constants Gas and Boost. The
    // throw adds 90 to the car's speed.
    const double speed = (pedal == Boost ? 805 : 585) + 90;
    const glm::vec3 from = DriverAt(game);
    game.Frames();
    game.Services().Physics.SetGravity(gravity);
    game.Frames(59);

    // The 60 frames since "from" count as 0.7 seconds of flight. For 12 degrees with boost and
    // gravity 500 that gives 895 * 0.978 * 0.7 = 613 forwards and (895 * 0.208 - 175) * 0.7 = 8
    // upwards.
    constexpr double seconds = 0.7;
    const glm::vec3 way = DriverAt(game) - from;
    EXPECT_NEAR(way.z, speed * std::cos(glm::radians(degrees)) * seconds, 20) << pedal << degrees;
    EXPECT_NEAR(way.y, (speed * std::sin(glm::radians(degrees)) - gravity * seconds / 2) * seconds, 20)
        << pedal << degrees;
    game.Up(Gas);
    game.Up(Boost);
  }
}

TEST(Stunt, TheDriverSteersUntilTheBarIsEmptyAndJumpsOnce) {
  GameFixture game;
  game.StartStunt("Stunt14");
  Throw(game, Boost, 44);
  const platform::Driver driver = CarOf(game)->GetDriver(0);
  game.Down("RVK_LEFT");
  game.Wait(1);
  // Left is towards positive x, which is why the right rail in the next test is at -57.
  EXPECT_GT(driver->Steer().x, 0.9);
  EXPECT_GT(DriverAt(game).x, 20);
  game.Wait(1.5);
  EXPECT_EQ(driver->SteerAmount(), 0);

  // The first press uses up the one extra jump; the second finds none and the driver keeps
  // falling.
  for (const bool rises : {true, false}) {
    game.Press(Eject);
    const float height = DriverAt(game).y;
    game.Frames(10);
    EXPECT_EQ(DriverAt(game).y > height, rises);
    EXPECT_EQ(driver->ExtraJumps(), 0);
    game.Wait(0.6);
  }
}

TEST(Stunt, TheCarIsHeldForTheCountdownAndKeptOnTheRunway) {
  GameFixture game;
  game.LoadStunt("Stunt11");
  const glm::vec3 start = CarAt(game);
  game.Down(Boost);
  game.Press("RVK_RETURN");
  game.Wait(2.9);
  // Boost has been held since before the countdown, yet the car must not have moved at all.
  EXPECT_EQ(CarAt(game), start);

  game.Down("RVK_RIGHT");
  ASSERT_TRUE(RunUntil(game, [&] { return CarAt(game).z > -50; }));
  EXPECT_NEAR(CarAt(game).x, -57, 2) << "against the right rail";
  EXPECT_NEAR(CarAt(game).y, 150, 3);
  EXPECT_GT(CarOf(game)->Speed(), 700);
}

TEST(Stunt, DrivingOffTheEndWinsNothingAndStartsOver) {
  GameFixture game;
  game.StartStunt("Stunt14");
  const glm::vec3 start = CarAt(game);
  game.Down(Boost);
  ASSERT_TRUE(RunUntil(game, [&] { return CarAt(game).z > 300; }));
  ASSERT_TRUE(RunUntil(game, [&] { return glm::distance(CarAt(game), start) < 10; }));
  EXPECT_FALSE(game.Logged("score Type"));

  Throw(game, Boost, 11);
  EXPECT_TRUE(RunUntil(game, [&] { return game.Logged("score Type 36"); })) << "the pins stand again";
  EXPECT_TRUE(game.Logged("OnCollisionBowlingpin"));
}

TEST(Stunt, TheFrameRateDoesNotChangeARun) {
  const auto play = [](int framesPerSecond) {
    GameFixture game;
    game.LoadStunt("Stunt14");
    // Waits 0.6, 0.2 or 2.4 seconds depending on the rate, so the time spent before the start must
    // not matter either.
    game.Wait(framesPerSecond / 100.0);
    game.Down(Boost);
    game.Press("RVK_RETURN");
    const auto run = [&](int seconds) {
      for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
        game.Host().Advance(1.0 / framesPerSecond);
      }
    };
    run(7);
    // Launched directly, because aiming by key would depend on when the frames fall.
    CarOf(game)->GetDriver(0)->Launch(20);
    run(4);
    return DriverAt(game);
  };
  const glm::vec3 usual = play(60);
  EXPECT_GT(usual.z, 500);
  EXPECT_EQ(play(20), usual);
  EXPECT_EQ(play(240), usual);
}

TEST(Stunt, ALevelThatCannotBeLoadedLeadsBackToTheMenus) {
  // Declared before the game, so the folder is still there for as long as the game runs.
  const host::TempFolder data;
  ASSERT_TRUE(host::WriteNativeFile(data.Path() + "/Levels/Stunt11.xml", "<level>\n<wobble/></level>"));
  GameFixture game({.ExtraData = data.Path()});
  game.ToTitle();
  game.Console("StartStunt(\"Stunt11\")");
  game.Until("RaceSelect", 2);
  EXPECT_TRUE(game.Logged("Levels/Stunt11.xml:2: <wobble> is not known here"));
  EXPECT_EQ(game.Services().Session.ScriptName(), "Menu");

  game.StartStunt("Stunt14");
  game.Services().Session.StartMultiplayer({.Track = "Stunt14"});
  game.Until("RaceSelect", 2);
  EXPECT_EQ(game.Services().Session.ScriptName(), "Menu");
}

TEST(Garage, ShowsWhatThePreviewsLoadInTheBandThatMenusLeaveFree) {
  GameFixture game;
  game.ToTitle();
  const auto& services = game.Services();
  const auto meshes = [&] { return game.Host().World().Drawing()->Instances.size(); };
  // Screen heights grow downwards and are taken as shares of the whole, so the top has the smaller
  // number. The figure must stay between 0.3 and 0.75 and fill more than 0.2.
  const auto expectInBand = [&](std::string_view target, float height) {
    services.Session.TriggerTarget(target);
    game.Wait(2);
    const glm::vec3 foot = (*services.Session.ScriptMatrix(target))[3];
    const double screen = game.Host().VirtualSize().Height;
    const double top = services.Camera.Project(foot + glm::vec3(0, height, 0)).Y / screen;
    const double bottom = services.Camera.Project(foot).Y / screen;
    EXPECT_GT(top, 0.3) << target;
    EXPECT_LT(bottom, 0.75) << target;
    EXPECT_GT(bottom - top, 0.2) << target;
  };
  const std::size_t empty = meshes();

  auto car = services.Garage.CreatePreview("Player1");
  car->SetShowcaseCamera(true);
  car->LoadCar("WreckonCar03", 1);
  EXPECT_THAT(car->CarPaints("WreckonCar03"), testing::ElementsAre(0, 1, 2, 3));
  expectInBand("Player1", 14);
  car.reset();
  EXPECT_GT(meshes(), empty) << "a car outlasts its preview";
  // A new preview of the same name takes over the car left behind and can remove it.
  services.Garage.CreatePreview("Player1")->UnloadCar();
  EXPECT_EQ(meshes(), empty);

  const auto driver = services.Garage.CreatePreview("PlayerCharacter1");
  driver->LoadCharacter("Characters\\Player10", 0);
  driver->LoadAnimation("Characters\\Player10\\Garage.RVA");
  expectInBand("PlayerCharacter1", 18);
  EXPECT_GT(meshes(), empty);
  services.Garage.PlayEffect("FX\\SkinSwitch.xml", "PlayerCharacter1");
  game.Frames(3);
  EXPECT_FALSE(game.Host().World().Drawing()->Sprites.empty());

  game.LoadStunt("Stunt11");
  const std::size_t inStunt = meshes();
  // This preview was made in the garage; used during a stunt it must add nothing to the scene.
  driver->LoadCharacter("Characters\\Player10", 1);
  EXPECT_EQ(meshes(), inStunt);
}

}  // namespace
