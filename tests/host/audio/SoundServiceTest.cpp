/*
 * Checks how sounds are loaded, played, faded and ended, down to the samples that a single voice
 * renders. Time moves only when a test calls Frames, which updates the service in steps of a
 * sixtieth of a second, so endings can be checked to within a frame or two. A loaded sound is
 * delivered by such an update and not by the request itself, so Load runs one frame before it
 * returns.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "host/audio/SoundService.h"
#include "host/audio/Voice.h"
#include "support/SystemFixture.h"

namespace {

using platform::SoundGroup;
using testing::ElementsAre;

struct SoundTest : testing::Test {
  SoundTest() { System.Modules.Run("Gamesettings"); }

  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      Sounds.Update(1.0 / 60, platform::Vector(0));
    }
  }

  // The callback fills a local handle, which must still be empty right after Create and is filled
  // during the next frame. For a file that cannot be loaded it stays empty, and the caller tests
  // for that.
  platform::Sound Load(std::string_view file, bool spatial = false) {
    platform::Sound sound;
    Sounds.Create(file, spatial, [&](platform::Sound loaded) { sound = loaded; });
    EXPECT_FALSE(sound) << "called back inside the call that asked";
    Frames(1);
    return sound;
  }

  host::Clip ClipOf(const std::string& path) {
    return host::DecodeWav(path, System.Files.Read(path).value()).value();
  }

  // Declared before Sounds, which is built from its parts and so must be destroyed first.
  support::SystemFixture System;
  host::SoundService Sounds{System.Files, System.Variables, System.Log};
};

TEST_F(SoundTest, EndsByTheFramesClockAndItsPitchWithOrWithoutADevice) {
  for (const auto& [driver, pitch] : {std::pair{"none", 1.0}, {"none", 2.0}, {"dummy", 2.0}}) {
    // Set before the device is opened, because SDL reads the variable when its audio starts.
    setenv("SDL_AUDIODRIVER", driver, 1);
    Sounds.OpenDevice();
    const auto sound = Load("audio\\ENGINE.WAV");
    sound->SetPitch(pitch);
    sound->Play(false, [sound] { sound->Destroy(); });
    // The clip lasts about 120 frames at pitch 1 and 60 at pitch 2. It must still live at that
    // point and be gone two frames later, when its end callback has destroyed it.
    Frames(static_cast<int>(120 / pitch));
    EXPECT_TRUE(sound) << driver;
    Frames(2);
    EXPECT_FALSE(sound) << driver;
  }
  EXPECT_TRUE(System.Log.Contains("No sound device"));
  EXPECT_EQ(Sounds.Played().size(), 3);
}

TEST_F(SoundTest, ALoopedPausedOrDestroyedSoundDoesNotEnd) {
  std::vector<int> ended;
  const platform::Sound sounds[] = {Load("Click.wav"), Load("Click.wav"), Load("Click.wav")};
  for (int index = 0; index < 3; ++index) {
    // One sound loops, one is paused and one destroyed. None may report an end, and destroying one
    // does not count as ending.
    sounds[index]->Play(index == 0, [&ended, index] { ended.push_back(index); });
  }
  sounds[1]->Pause();
  sounds[2]->Destroy();
  Frames(60);
  EXPECT_THAT(ended, ElementsAre());
  EXPECT_EQ(Sounds.Alive().size(), 2);
}

TEST_F(SoundTest, AMissingOrBrokenFileIsReportedAndNeverCallsBack) {
  System.WriteData("Audio/Broken.wav", "RIFF and no more");
  EXPECT_FALSE(Load("Nowhere.wav"));
  EXPECT_FALSE(Load("Broken.wav"));
  // A file that exists but cannot be decoded is listed as missing too, hence two entries.
  EXPECT_EQ(System.Files.Missing().size(), 2);
}

TEST_F(SoundTest, TheMusicStartsOnceAndAFadeStandsUntilItsVariableChanges) {
  Sounds.StartMusic();
  Sounds.StartMusic();
  Sounds.SetGroupVolume(SoundGroup::Music, 0.15);
  Frames(2);
  EXPECT_THAT(Sounds.Played(), ElementsAre("Audio/Music.wav"));
  // The volume set directly outlasts the frames, although the variable says otherwise. Only a
  // change of the variable replaces it, without waiting for a frame and with 0 taken as a real
  // value.
  EXPECT_EQ(Sounds.Alive().at(0).Loudness, 0.15);
  EXPECT_EQ(Sounds.GroupVolume(SoundGroup::Effects), 1);
  for (const double volume : {0.0, 0.5}) {
    System.Variables.SetNumber("musicvolume", volume);
    EXPECT_EQ(Sounds.Alive().at(0).Loudness, volume);
    Frames(1);
  }
}

TEST_F(SoundTest, OnlyASpatialSoundFadesWithDistance) {
  const platform::Sound sounds[] = {Load("Pin.wav", true), Load("Pin.wav", false)};
  // Full up to 100 and silent from 300. Halfway, at 200, half the range is left, and its square
  // gives 0.25.
  for (const auto& [distance, loudness] : {std::pair{50, 1.0}, {200, 0.25}, {400, 0.0}}) {
    for (const auto& sound : sounds) {
      sound->SetDistances(100, 300);
      sound->Set3DAttributes({0, 0, distance}, platform::Vector(0));
    }
    EXPECT_EQ(Sounds.Alive().at(0).Loudness, loudness) << distance;
    EXPECT_EQ(Sounds.Alive().at(1).Loudness, 1);
  }
}

TEST(Voice, ResamplesToItsPitchAndFinishesAtTheEnd) {
  host::Voice voice(std::make_shared<host::Clip>(host::Clip{.Rate = 100, .Samples = {0, 16384}}), false, 0);
  voice.Loudness = 1;
  voice.Pitch = 0.5F;
  // Five stereo frames, filled with ones so that the zeros prove they were overwritten.
  std::vector<float> stereo(10, 1);
  voice.Render(stereo, 100);
  // At half pitch the voice moves half a sample per frame: 0, then 0.25 between the two samples,
  // then 0.5 (16384 of 32768). That last sample is held for one more frame, and silence follows.
  EXPECT_THAT(stereo, ElementsAre(0, 0, 0.25, 0.25, 0.5, 0.5, 0.5, 0.5, 0, 0));
  EXPECT_TRUE(voice.Finished);
}

TEST_F(SoundTest, LoopsJoinWithoutAClickAndOtherSoundsEndInSilence) {
  constexpr std::string_view Loops[] = {"Audio/Engine.wav", "Audio/Boost.wav", "Audio/Skid.wav",
                                        "Audio/Wind.wav", "Audio/Music.wav"};
  const auto files = System.Files.List("Audio/*.wav");
  // Without this, a loop missing from the folder would simply go unchecked.
  ASSERT_THAT(files, testing::IsSupersetOf(Loops));
  for (const auto& file : files) {
    const host::Clip clip = ClipOf(file);
    const bool loops = std::ranges::count(Loops, file) > 0;
    // The first channel of the last frame, so a loop's end is compared with the same channel of
    // its start.
    const int last = clip.Samples[clip.Samples.size() - clip.Channels];
    EXPECT_LT(std::abs(loops ? last - clip.Samples.front() : last), loops ? 1000 : 50) << file;
  }
}

}  // namespace
