/*
 * Walks through the option, help, credits, statistics and gallery screens with keys, clicks and
 * drags, then reads back the screen name, the variables and the texts. Most tests are one
 * continuous walk, so a step starts from the screen and the selected row that the step before it
 * left. Values are compared with what the services hold, to show that a setting has taken effect
 * and is not merely displayed.
 */
#include <gtest/gtest.h>

#include "game/content/Content.h"
#include "game/menu/Context.h"
#include "game/menu/Dispatch.h"
#include "game/menu/SharedState.h"
#include "platform/LevelSession.h"
#include "platform/Sounds.h"
#include "platform/Variables.h"
#include "support/GameFixture.h"

namespace {

class SideScreens : public testing::Test, public support::GameFixture {
 protected:
  void PressTimes(std::string_view key, int times) {
    for (int press = 0; press < times; ++press) {
      Press(key);
    }
  }

  // The modes and the current one are set before the page opens, so it starts on "Window", the
  // last entry. The closing Escape does not leave the page, and the tests go on with its rows.
  void ShowVideoOptions() {
    ToTitle();
    Context().Shared.VideoModes = {"800x600", "1280x720", "Window"};
    Services().Variables.Set("VideoMode", "Window");
    Show("VideoOptions");
    Press("RVK_ESCAPE");
  }
};

TEST_F(SideScreens, VolumesFollowKeysAndDragsAtOnceAndAreKept) {
  Show("AudioOptions");
  Press("RVK_LEFT");
  Press("RVK_DOWN");
  Press("RVK_RIGHT");
  EXPECT_EQ(Variable("FXVolume"), "1");
  // A press takes off a tenth, so three bring 1 down to 0.7. The sound service follows while the
  // page is still open.
  PressTimes("RVK_LEFT", 3);
  EXPECT_DOUBLE_EQ(Services().Sounds.GroupVolume(platform::SoundGroup::Effects), 0.7);

  const platform::Rect bar = Area("name:SliderPosition#1");
  // The drag starts at the middle and goes a quarter of the width to the left: 0.5 - 0.25 = 0.25.
  DragFrom({bar.Left + bar.Width / 2, bar.Top}, {-bar.Width / 4, 0});
  EXPECT_NEAR(Services().Sounds.GroupVolume(platform::SoundGroup::Music), 0.25, 0.01);

  // A drag that slips off the slider is over, and a later click on its caption does not take it up again.
  DragFrom({bar.Left + bar.Width / 4, bar.Top}, {0, 200});
  Click("key:menu_musicvolume");
  const std::string music = Variable("MusicVolume");
  EXPECT_NEAR(std::stod(music), 0.25, 0.01);

  Click("id:back");
  EXPECT_EQ(Screen(), "MainMenu");
  Restart();
  EXPECT_EQ(Variable("FXVolume"), "0.7");
  EXPECT_EQ(Variable("MusicVolume"), music);
}

TEST_F(SideScreens, CreditsReturnToAPausedRun) {
  StartStunt("Stunt11");
  // Remembered before the pause, so the end of the test can tell that the very same handler gets
  // the input back.
  const menu::Handler* hud = Context().Menus.HUD();
  Press("RVK_ESCAPE");
  Click("id:options");
  Click("id:credits");
  Until("ExtrasCredits", 1);
  // From a paused run, leaving the credits goes straight to the pause menu, past the options, and
  // the run stays paused.
  Press("RVK_ESCAPE");
  EXPECT_EQ(Screen(), "InGameMenu");
  EXPECT_EQ(Variable("IntPause"), "1");

  Click("id:resume");
  EXPECT_EQ(Context().Menus.Receiver(), hud);
  EXPECT_EQ(Variable("IntPause"), "0");
}

TEST_F(SideScreens, GameOptionsLeadThroughTheHub) {
  Show("GameOptions");
  EXPECT_EQ(Text("name:Value"), Translate("value_Default"));
  PressTimes("RVK_RIGHT", 2);
  EXPECT_EQ(Variable("UnitSystem"), "imperial");
  // The rows are one path, not separate cases: Return confirms and goes to the hub, Return there
  // opens the audio page, and two Escapes lead back out.
  for (const auto& [key, screen] : {std::pair{"RVK_RETURN", "OptionsMenu"},
                                    {"RVK_RETURN", "AudioOptions"},
                                    {"RVK_ESCAPE", "OptionsMenu"},
                                    {"RVK_ESCAPE", "MainMenu"}}) {
    Press(key);
    EXPECT_EQ(Screen(), screen);
  }
}

TEST_F(SideScreens, AVideoModeIsAppliedAfterAPauseOrOnLeaving) {
  ShowVideoOptions();
  Press("RVK_RIGHT");
  Wait(4);
  Press("RVK_RIGHT");
  // The second press starts the delay anew. At this check 8.8 seconds have passed since the first
  // press but only 4.8 since the second, and nothing is applied; at 5.2 it is.
  Wait(4.8);
  EXPECT_EQ(Variable("VideoMode"), "Window");
  Wait(0.4);
  // From "Window", the last entry, the first Right wraps round to "800x600" and the second reaches
  // "1280x720".
  EXPECT_EQ(Variable("VideoMode"), "1280x720");

  Press("RVK_LEFT");
  // Leaving applies the chosen mode at once, without the delay.
  Press("RVK_ESCAPE");
  EXPECT_EQ(Screen(), "OptionsMenu");
  EXPECT_EQ(Variable("VideoMode"), "800x600");
}

TEST_F(SideScreens, OnlyThePresetsOwnRowsMakeItUserDefined) {
  ShowVideoOptions();
  Press("RVK_DOWN");
  for (int row = 2; row <= 11; ++row) {
    // The preset is put back before each row, so a change made by an earlier row cannot count for
    // this one. Rows 2 to 8 belong to the preset; 9 to 11 leave it alone.
    Services().Variables.Set("VideoPreset", "ultra");
    Press("RVK_DOWN");
    Press("RVK_LEFT");
    EXPECT_EQ(Variable("VideoPreset"), row <= 8 ? "userdefined" : "ultra") << "row " << row;
  }
  EXPECT_EQ(Variable("PixelScale"), "0.75");

  Press("RVK_DOWN");
  Press("RVK_RETURN");
  EXPECT_EQ(Screen(), "VideoOptions");
  EXPECT_EQ(Text("name:Value#2"), Translate("value_Full"));
}

TEST_F(SideScreens, HelpLeadsToThePauseMenuTheRunOrTheMainMenu) {
  Show("HelpMenu");
  Press("RVK_UP");
  EXPECT_EQ(Text("name:InfoItemsText"), Translate("helpbutton_info"));
  Press("RVK_ESCAPE");
  EXPECT_EQ(Screen(), "InGameMenu");

  // Each way out leaves the help page, so it has to be shown again. It then opens with its
  // introduction, not with the text last shown.
  Show("HelpMenu");
  EXPECT_EQ(Text("name:InfoItemsText"), Translate("help_intro"));
  Press("RVK_UP");
  EXPECT_EQ(Text("name:InfoItemsText"), Translate("menubutton_info"));
  Press("RVK_TAB");
  EXPECT_EQ(Screen(), "HUD_CutsceneBars");

  Show("HelpMenu");
  Press("RVK_RETURN");
  EXPECT_EQ(Screen(), "MainMenu");
  EXPECT_EQ(Services().Session.ScriptName(), "Menu");
}

TEST_F(SideScreens, TheFirstOfEqualFavouritesWins) {
  ToTitle();
  // Wins and losses both count as plays: Stunt11 has 2, Stunt13 has 1 + 2 = 3 and Stunt14 has 3.
  // The tie goes to Stunt13, which comes first.
  Content().FindStunt("Stunt11")->Stunt->WinCount = 2;
  Content().FindStunt("Stunt13")->Stunt->WinCount = 1;
  Content().FindStunt("Stunt13")->Stunt->LoseCount = 2;
  Content().FindStunt("Stunt14")->Stunt->WinCount = 3;
  Content().FindCar("WreckonCar11")->DriveCount = 1;
  Show("ExtrasMenu");
  Click("id:stats");
  EXPECT_EQ(Text("name:Name2#0"), Translate("Stunt13_Title"));
  EXPECT_EQ(Text("name:Name2#1"), Translate("none"));
  EXPECT_EQ(Text("name:Name2#2"), Translate("WreckonCar11_Name"));
}

TEST_F(SideScreens, TheGalleryStepsOverItsGapAndKeepsItsPlace) {
  Show("ExtrasArtGallery");
  // The numbers fit rows of five with no image 15. Up from 5 therefore wraps to 10, while Up from
  // 4 wraps to 14, and Right from 14 skips the gap to 11. Opening and closing an image in between
  // must not move the selection.
  for (const auto& [key, image] : {std::pair{"RVK_LEFT", 5},
                                   {"RVK_UP", 10},
                                   {"RVK_DOWN", 5},
                                   {"RVK_LEFT", 4},
                                   {"RVK_UP", 14},
                                   {"RVK_RIGHT", 11}}) {
    Press(key);
    Press("RVK_RETURN");
    EXPECT_EQ(Screen(), "ExtrasArtImage");
    EXPECT_EQ(Context().Shared.Extras.SelectedArtImage, image);
    Press("RVK_ESCAPE");
  }
}

}  // namespace
