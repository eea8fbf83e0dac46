#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "game/run/RunRig.h"

namespace run {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The tutorial, at the moment when the car has been stopped for aiming.
struct AtTheLaunchSpot : testing::Test {
  AtTheLaunchSpot() {
    Rig.Car->Place[3] = {100, 640, 100};
    Rig.Go();
    Rig.Wait(1.1);
    EXPECT_FALSE(Rig.Car->Enabled);
    Rig.Press("RVK_SCREENBUTTON_2");
    EXPECT_TRUE(Rig.Car->Enabled);
    Rig.Press("RVK_SCREENBUTTON_5");
    EXPECT_THAT(Rig.Car->Driver->Launches, IsEmpty());
    Rig.Car->Place[3] = {150, 630, -140};
    Rig.Frames(2);
    EXPECT_FALSE(Rig.Car->Enabled);
  }

  void Tap() { Rig.ClickAt({500, 280}); }

  RunRig Rig{"StuntTutorial"};
};

TEST_F(AtTheLaunchSpot, TheTutorialTurnsItsPagesAndCameras) {
  Rig.Press("RVK_SCREENBUTTON_5");
  Rig.Wait(1);
  Tap();
  Rig.Wait(1);
  for (const char* page : {"30", "31", "32", "32b", "33", "34"}) {
    EXPECT_EQ(Rig.Variable("IntPause"), "1");
    EXPECT_TRUE(Rig.Shown(std::string("key:TUTORIAL_KEY") + page)) << page;
    if (page == std::string_view("32b")) {
      // The fourth page's box stands in the third page's, which is 512 x 300 and whose card is at its bottom
      // centre. The fourth page's card, at the top left of its box, stays clear of the third page's card.
      EXPECT_TRUE(Rig.Shown("key:TUTORIAL_KEY32"));
      const platform::Rect third = Rig.Area("name:Card#0");
      const platform::Rect fourth = Rig.Area("name:Card#1");
      EXPECT_DOUBLE_EQ(fourth.Left - (third.Left + third.Width / 2 - 256), 220);
      EXPECT_DOUBLE_EQ(fourth.Top - (third.Top + third.Height - 150), 64 - 150);
      EXPECT_LT(fourth.Top + fourth.Height, third.Top);
      EXPECT_LT(fourth.Width, 512 / 2);
    }
    Tap();
  }
  EXPECT_EQ(Rig.Variable("IntPause"), "0");
  EXPECT_THAT(Rig.Level.Fired,
              ElementsAre("SkipIntro", "PreLaunchCam", "KillPreLaunchCam", "LaunchCam", "InfoCam0",
                          "InfoCam1", "InfoCam2", "InfoCam2", "InfoCam3", "InfoCam4", "KillInfoCam"));
}

TEST_F(AtTheLaunchSpot, TheLessonGoesOnWhenTheEjectButtonIsLetGoNotWhenTheAimEnds) {
  // Here the keyboard's key holds no button, so it aims and throws alone.
  Rig.Down("RVK_LSHIFT");
  Rig.Frames(10);
  Rig.Up("RVK_LSHIFT");
  Rig.Wait(1);
  EXPECT_THAT(Rig.Car->Driver->Launches, SizeIs(1));
  EXPECT_THAT(Rig.Level.Fired, ElementsAre("SkipIntro", "PreLaunchCam"));

  Rig.Press("RVK_SCREENBUTTON_5");
  Rig.Wait(1);
  EXPECT_THAT(Rig.Level.Fired, ElementsAre("SkipIntro", "PreLaunchCam", "KillPreLaunchCam", "LaunchCam"));
  EXPECT_TRUE(Rig.Shown("key:TUTORIAL_KEY20"));
}

TEST_F(AtTheLaunchSpot, ThePauseMenuNeitherTurnsNorUnpausesAPage) {
  // The control is let go behind the menu, and the launch follows when that closes.
  Rig.Down("RVK_SCREENBUTTON_5");
  Rig.Frames(10);
  Rig.Press("RVK_ESCAPE");
  Rig.Up("RVK_SCREENBUTTON_5");
  Rig.Press("RVK_ESCAPE");
  Rig.Wait(1);
  EXPECT_THAT(Rig.Car->Driver->Launches, SizeIs(1));

  Rig.Click("id:IngameMenuButton");
  Rig.Wait(0.5);
  Rig.ClickAt({100, 280});
  Rig.Click("id:resume");
  Rig.Wait(1);
  EXPECT_EQ(Rig.Variable("IntPause"), "1");
  EXPECT_TRUE(Rig.Shown("key:TUTORIAL_KEY20"));
  Tap();
  EXPECT_EQ(Rig.Variable("IntPause"), "0");
}

TEST_F(AtTheLaunchSpot, AFinishDuringAPageLeavesNoPauseForTheResults) {
  Rig.Press("RVK_SCREENBUTTON_5");
  Rig.Wait(1);
  ASSERT_EQ(Rig.Variable("IntPause"), "1");
  Rig.ToResults();
  EXPECT_EQ(Rig.Variable("IntPause"), "0");
}

}  // namespace
}  // namespace run
