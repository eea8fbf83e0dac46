/*
 * Builds small levels from markup, throws the driver through them and checks scores, flight path,
 * body and ending. Load writes the markup into a level file and has the rig load it; Throw does
 * that too, then lets stunt::Play carry out the plan and call the observer along the way. Results
 * come back as a Flight and in Rig.Events, and a refused level leaves its reason in Rig.Complaint.
 * The last tests compare two separate worlds, switch the car off and on, and feed in faulty
 * levels.
 */
#include <fmt/core.h>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/scene/Skeleton.h"
#include "host/world/level/Level.h"
#include "support/SystemFixture.h"
#include "throw/Flight.h"
#include "throw/Rig.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

/// Unless told otherwise it throws at 20 degrees: the driver passes 0 249 500 and lands at z = 1250.
struct Course : testing::Test {
  bool Load(std::string_view content, float gravity = 500) {
    // The content lands on the second line of the file, which is why the refusals below name
    // Test.xml:2. A line break added before it would shift them.
    System.WriteData("Levels/Test.xml",
                     fmt::format(R"(<level gravity="{}"><theme name="Scrapyard" scenery="false"/>
        <runway><section length="1600"/></runway><target at="0 0 3000"/>{}</level>)",
                                 gravity, content));
    return Rig.Load("Test");
  }

  stunt::Flight Throw(std::string_view content, const stunt::FlightPlan& plan = {.Angle = 20},
                      float gravity = 500, const stunt::Observer& observe = {}) {
    // ASSERT_TRUE cannot be used here, because it returns without a value.
    EXPECT_TRUE(Load(content, gravity)) << Rig.Complaint;
    return stunt::Play(Rig, host::ReadLevel(System.Files, "Test"), plan, observe).value();
  }

  std::vector<int> Types() const {
    std::vector<int> types;
    for (const auto& score : Rig.Events->Scores) {
      types.push_back(score.Type);
    }
    return types;
  }

  support::SystemFixture System;
  // Built from System, so it has to be declared after it.
  stunt::Rig Rig{System};
};

TEST_F(Course, PiecesScoreOnceAndOnlyWhenSetOff) {
  // Some cases turn on small distances. The disc's centre is 45 away from the path both across and
  // up, which is 64 in a straight line and more than its radius of 50, although a square of that
  // size would be hit. The zone scoring 5 begins at x = 30, beside the path. The spinning zone
  // starts at y = 649 and half a turn brings it down to 249. Of two pieces in a group the one with
  // more points scores. The coin at z = -800 stands on the runway, before the throw, and earns
  // nothing.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {R"(<piece score="3"><box size="400 4 2000" at="0 2 1500"/></piece>)", {3}},
      {R"(<piece score="3"><box size="100" at="300 50 1250"/></piece>)", {}},
      {R"(<piece score="1" points="1" group="g"><box size="400 400 4" at="0 250 500"/></piece>
          <piece score="2" points="2" group="g"><box size="400 400 4" at="0 250 500"/></piece>)",
       {2}},
      {R"(<zone score="4" at="0 249 500" size="60 60 0.1"/><zone score="5" at="60 249 500" size="60"/>)",
       {4}},
      {R"(<zone score="4" form="disc" at="45 294 500" rot="90 0 0" size="100 2 100"/>)", {}},
      {R"(<prefab name="Hoop" at="0 249 500"/><prefab name="Hoop" at="0 249 520" score="35"/>)", {34, 35}},
      {R"(<zone score="43" when="rest" at="0 0 1700" size="1000"/><zone score="4" when="rest" at="0 249 500"/>)",
       {43}},
      {R"(<coin at="0 249 500"/><coin value="5" at="20 249 530"/><coin value="2" at="60 249 560"/>)",
       {101, 103}},
      {R"(<coin at="0 160 -800"/><prefab name="Crate" at="0 150 -600" score="3"/>)", {}},
      {R"(<prop float="true" mass="5" score="25"><box size="40" at="0 249 500"/></prop>
          <prop float="true" mass="5" score="44"><box size="20 200 20" at="22 249 545"/></prop>
          <zone when="prop" score="20" at="0 0 3000" size="4000"/>)",
       {25, 44, 20}},
      {R"(<mover path="-600 0 0" period="2" loop="once" at="600 249 500"><coin/></mover>)", {101}},
      {R"(<mover spin="0 0 180" period="2" loop="once" at="0 449 500"><zone score="21" at="0 200 0"/></mover>)",
       {21}},
      {R"(<mover name="gate" wait="true" path="-600 0 0" period="0.1" loop="once" at="600 249 500"><coin/></mover>)",
       {}},
      {R"(<mover name="gate" wait="true" path="-600 0 0" period="0.1" loop="once" at="600 249 500"><coin/></mover>
          <zone start="gate" at="0 190 50"/>)",
       {101}},
  };
  for (const auto& [content, types] : cases) {
    Throw(content);
    EXPECT_THAT(Types(), ElementsAreArray(types)) << content;
    EXPECT_EQ(Rig.Events->Finishes, 1) << content;
  }
}

TEST_F(Course, PiecesChangeTheFlight) {
  struct Case {
    const char* Content;
    // Lowest and highest value allowed, in x and y; EndZ is read the same way.
    glm::vec2 Apex;
    glm::vec2 EndZ;
  };
  // The ranges follow from speed and gravity. A launch at 500 upwards under gravity 500 rises 500
  // * 500 / (2 * 500) = 250, so from 249 it peaks near 499. Having no forward part, it also comes
  // down near z = 500. A bounce of 700 rises 490 in the same way.
  const Case cases[] = {
      {"", {240, 260}, {1300, 1900}},
      {R"(<piece bounce="700"><box size="400 4 400" at="0 2 1250"/></piece>)", {480, 510}, {3400, 4200}},
      {R"(<zone boost="0 0 400" at="0 249 500" size="100 100 5"/>)", {240, 260}, {1700, 2700}},
      {R"(<zone launch="100 500 0" at="0 249 500" size="100 100 5"/>)", {490, 510}, {420, 580}},
      {R"(<zone wind="1500" at="0 249 500" size="300"/>)", {450, 650}, {2200, 3900}},
      {R"(<zone drag="6" at="0 200 600" size="400"/>)", {240, 260}, {450, 650}},
      {R"(<piece explode="600" vanish="true"><box size="60" at="0 249 500"/></piece>)",
       {550, 640},
       {1500, 2500}},
      {R"(<piece vanish="true"><box size="300 300 5" at="0 249 500"/></piece>)", {240, 260}, {1200, 1900}},
      {R"(<zone hold="swallow" at="0 249 500"/>)", {240, 260}, {495, 505}},
      {R"(<mover hold="stick" path="0 0 2000" period="100" loop="once"><box size="300 300 20" at="0 249 400"/>
          </mover>)",
       {240, 265},
       {490, 540}},
  };
  for (const auto& [content, apex, endZ] : cases) {
    // Leaving the bounds counts as a failure, so they are set wide enough for the longest flights,
    // which may end at z = 4200.
    const stunt::Flight flight = Throw(fmt::format(R"(<bounds max="9000"/>{})", content));
    EXPECT_THAT(flight.Apex, testing::AllOf(testing::Ge(apex.x), testing::Le(apex.y))) << content;
    EXPECT_THAT(flight.End.z, testing::AllOf(testing::Ge(endZ.x), testing::Le(endZ.y))) << content;
    EXPECT_FALSE(Rig.Events->Failed) << content;
    EXPECT_LT(flight.Duration, 15) << content;
  }
}

TEST_F(Course, HangingFromAMoverEarnsNoFurtherBodyHits) {
  const auto hitPoints = [this](int coins) {
    // The zone at the lip starts the mover, which climbs 12000 / 60 = 200 units a second with the
    // driver stuck to it. Fifteen coins reach up to 330 + 14 * 60 = 1170, one coin just to 330.
    Throw(fmt::format(R"(<mover hold="stick" path="0 12000 0" period="60" name="Up" wait="true">
                           <cone radius="120" length="600" at="0 249 500"/>
                         </mover>
                         <zone start="Up" at="0 170 0"/>
                         <repeat count="{}" at="0 330 440" step="0 60 0"><coin scale="3"/></repeat>)",
                      coins));
    return Rig.Events->HitPoints;
  };
  // Each coin on the way up makes the ride last longer.
  const auto shortRide = hitPoints(1);
  EXPECT_LT(hitPoints(15), shortRide + 100);
}

TEST_F(Course, TheStopTimerStartsOnlyOnceOnAFastRideFromCoinToCoin) {
  int starts = 0;
  bool running = false;
  // The floor moves at 7000 / 20 = 350 units a second and the coins are 260 apart, so a driver
  // carried along takes one about every 0.74 seconds.
  Throw(R"(<mover path="0 0 7000" period="20" loop="repeat" friction="2">
             <box size="600 20 4800" at="0 10 -1000"/>
           </mover>
           <repeat count="10" at="0 30 1500" step="0 0 260"><coin scale="3"/></repeat>
           <bounds max="9000"/>)",
        {.Angle = 20}, 500, [&](const glm::vec3& /*position*/, float /*seconds*/) {
          const bool runs = Rig.Driver()->StopTimer() > 0;
          // Counts the changes from a standing to a running timer, not the ticks during which it
          // runs.
          starts += runs && !running ? 1 : 0;
          running = runs;
        });
  EXPECT_EQ(Types().size(), 10);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Rig.Events->Finishes, 1);
}

TEST_F(Course, EveryFlightEndsOnceAndWithinAMinute) {
  // The first case also has a coin behind the failing zone, which must not score any more. In the
  // last one the floor throws the driver straight up again whenever he comes down, so he cannot
  // come to rest, and the flight must still end without counting as failed.
  const std::pair<const char*, bool> cases[] = {
      {R"(<zone fail="true" at="0 249 500"/><coin at="0 220 850" scale="4"/>)", true},
      {R"(<bounds max="500 0 600"/>)", true},
      {R"(<zone launch="0 300 0" at="0 0 1000" size="600 200 2000"/>)", false},
  };
  for (const auto& [content, fails] : cases) {
    EXPECT_LT(Throw(content).Duration, 60) << content;
    // Ticking on after the end shows that no second finish or late score follows.
    for (int tick = 0; tick < 400; ++tick) {
      Rig.Tick();
    }
    EXPECT_EQ(Rig.Events->Finishes, 1) << content;
    EXPECT_EQ(Rig.Events->Failed, fails) << content;
    EXPECT_THAT(Types(), ElementsAre()) << content;
  }
  EXPECT_LT(Throw(R"(<bounds min="-30000" max="30000"/>)", {.Angle = 45}, 50).Duration, 50);
}

TEST_F(Course, ALandingScoresHitsAndASlideDoesNot) {
  double afterLanding = 0;
  Throw(
      R"(<bounds max="4000"/><piece friction="0.05" bounciness="0"><box size="900 20 4000" at="0 0 2300"/></piece>)",
      {.Angle = 10}, 500, [&](const glm::vec3& /*position*/, float seconds) {
        // Follows the points for the first three seconds and then keeps the last value, so the
        // equality below means that sliding on added nothing.
        afterLanding = seconds < 3 ? Rig.Events->HitPoints : afterLanding;
      });
  EXPECT_GT(afterLanding, 40);
  EXPECT_EQ(Rig.Events->HitPoints, afterLanding);
}

TEST_F(Course, TheThinnestWallStopsTheFastestDriverInOnePiece) {
  for (float angle = 0; angle < 30; angle += 1.5F) {
    float stretch = 0;
    const auto measure = [&](const glm::vec3& position, float /*seconds*/) {
      // A failure here leaves just this call of the observer; the throw itself goes on.
      ASSERT_LT(position.z, 400) << angle;
      for (const host::Bone& bone : host::Skeleton) {
        // A bone without a parent has a negative index and is measured against the first bone,
        // which keeps the index in range.
        const host::Bone& parent = host::Skeleton[static_cast<std::size_t>(std::max(bone.Parent, 0))];
        // Where the parent says the joint should be: the offset between the two joints at rest,
        // carried along by the parent's matrix. Its distance from the bone's real origin is how
        // far the joint has been pulled apart.
        const glm::vec3 socket =
            Rig.Driver()->BoneMatrix(parent.Name) * glm::vec4(bone.Joint - parent.Joint, 1);
        stretch = std::max(stretch, glm::distance(socket, Rig.Driver()->BoneMatrix(bone.Name)[3]));
      }
    };
    Throw(
        R"(<prefab name="BoostPad" at="0 150 -200" launch="0 0 1100"/><box size="2000 2000 0.5" at="0 0 400"/>)",
        {.Angle = angle}, 500, measure);
    EXPECT_LT(stretch, 2.5) << angle;
  }
}

TEST_F(Course, KneesBendOnlyBackwards) {
  float forwards = 0;
  float backwards = 0;
  Throw("", {.Angle = 30}, 500, [&](const glm::vec3& /*position*/, float /*seconds*/) {
    // Compares the knee's second axis with the hip's third. On a straight leg they are at right
    // angles and give 0; for axes of unit length the result is the sine of the bend. Above 0.9 the
    // knee has folded by more than 64 degrees, and 0.45 allows about 27 degrees the wrong way.
    const float bend =
        glm::dot(Rig.Driver()->BoneMatrix("LeftKnee")[1], Rig.Driver()->BoneMatrix("LeftHip")[2]);
    backwards = std::max(backwards, bend);
    forwards = std::max(forwards, -bend);
  });
  EXPECT_GT(backwards, 0.9);
  EXPECT_LT(forwards, 0.45);
}

TEST_F(Course, TwoWorldsAgreeTickByTick) {
  const host::Level level = host::ReadLevel(System.Files, "Stunt14");
  const auto trace = [&](stunt::Rig& rig) {
    std::vector<glm::vec3> positions;
    EXPECT_TRUE(rig.Load("Stunt14"));
    stunt::Play(rig, level, {.Angle = 11, .Yaw = 2.2F},
                [&](const glm::vec3& position, float /*seconds*/) { positions.push_back(position); });
    return positions;
  };
  const auto first = trace(Rig);
  support::SystemFixture otherSystem;
  stunt::Rig other(otherSystem);
  // Compared without tolerance: a difference in the last digit of a single tick is a failure.
  EXPECT_TRUE(trace(other) == first);
  EXPECT_TRUE(other.Events->Scores == Rig.Events->Scores);
  // Loose props took part; how many of them fall may differ from one processor to another.
  EXPECT_GE(std::ranges::count(Types(), host::score_type::BowlingPin), 2);
}

TEST_F(Course, ADisabledCarStandsStillAndGetsItsSpeedBack) {
  ASSERT_TRUE(Load(""));
  Rig.Start();
  for (int tick = 0; tick < 100; ++tick) {
    Rig.Tick({.Gas = 1});
  }
  // Speed and place have to be read before the car is disabled, as they are what it must keep.
  const double speed = Rig.Car()->Speed();
  const platform::Matrix place = Rig.Car()->GetMatrix();
  Rig.Car()->SetEnabled(false);
  for (int tick = 0; tick < 30; ++tick) {
    Rig.Tick({.Gas = 1});
  }
  EXPECT_EQ(Rig.Car()->GetMatrix(), place);
  Rig.Car()->SetEnabled(true);
  EXPECT_NEAR(Rig.Car()->Speed(), speed, 0.1);
}

TEST_F(Course, AFaultyLevelIsRefusedWithItsLine) {
  // A prefab that contains itself must be refused instead of being unfolded without end.
  System.WriteData("Levels/Prefabs/Loop.xml", R"(<prefab><prefab name="Loop"/></prefab>)");
  // The complaints are matched as parts of the text. A bad parameter value is reported at the line
  // of the prefab that uses it, hence Pin.xml:3, and not where the level passes it in.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<prefab name="Nothing"/>)", "Test.xml:2: there is no Levels/Prefabs/Nothing.xml"},
      {R"(<prefab name="../Stunt11"/>)", "Test.xml:2: \"../Stunt11\" is no prefab's name"},
      {R"(<prefab name="Pin" pints="3"/>)", "Test.xml:2: the prefab \"Pin\" has no parameter \"pints\""},
      {R"(<prefab name="Pin" points="many"/>)", "Pin.xml:3: \"many\""},
      {R"(<prefab name="Loop"/>)", "Loop.xml:1: "},
      {R"(<prop><box size="9" solid="false"/></prop>)", "Test.xml:2: a <prop> needs a solid shape"},
      {R"(<zone camera="Nowhere"/>)", "Test.xml:2: there is no camera"},
      {R"(<zone start="nobody"/>)", "Test.xml:2: there is no mover"},
      {R"(<zone fx="FX/Nothing.xml"/>)", "Nothing.xml"},
      {R"(<piece scale="0"><box size="9"/></piece>)", "Test.xml:2: "},
      {R"(<flight to="0 900 300" angle="10"/>)", "Test.xml:2: no throw at that angle"},
      {R"(<runway/>)", "Test.xml:2: <runway> is not known here"},
  };
  for (const auto& [content, complaint] : cases) {
    EXPECT_FALSE(Load(content)) << content;
    EXPECT_THAT(Rig.Complaint, HasSubstr(complaint));
    // After a refusal the world is running the menu's script, not a half-loaded level.
    EXPECT_EQ(Rig.World.ScriptName(), "Menu");
  }
  // Neither name may lead out of its folder, and a level's name may not be empty or the menu's.
  for (const auto& [level, car] : {std::pair{"../Levels/Stunt11", "WreckonCar03"},
                                   {"Menu", "WreckonCar03"},
                                   {"", "WreckonCar03"},
                                   {"Stunt11", "../Levels"}}) {
    EXPECT_FALSE(Rig.Load(level, car)) << level << car;
  }
}

}  // namespace
