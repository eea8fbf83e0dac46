/*
 * Plays one-shot sounds and fades the music. Sounds arrive through a callback: CreateSound puts
 * each in the effects group before the caller's function gets it, and PlayOnce destroys it when it
 * ends. The fade runs as a thread on the physics scheduler and moves the music group's volume step
 * by step.
 */
#include "game/core/Audio.h"

#include "game/core/Arithmetic.h"
#include "platform/Files.h"
#include "platform/Variables.h"

namespace core {

void PlayOnce(const platform::Sound& sound) {
  // The callback holds its own copy of the handle, so the sound can be destroyed after the caller
  // has let go of it.
  sound->Play(false, [sound] { sound->Destroy(); });
}

void Audio::CreateSound(std::string_view fileName, bool spatial,
                        std::function<void(platform::Sound)> loaded) {
  Host.Sounds.Create(fileName, spatial, [loaded = std::move(loaded)](const platform::Sound& sound) {
    sound->AddToGroup(platform::SoundGroup::Effects);
    loaded(sound);
  });
}

void Audio::PlaySound(std::string_view fileName) { CreateSound(fileName, false, PlayOnce); }

void Audio::PlaySound3D(std::string_view fileName, double volume, platform::Vector position,
                        double minDistance, double maxDistance) {
  CreateSound(fileName, true, [=](const platform::Sound& sound) {
    sound->SetVolume(volume);
    sound->SetDistances(minDistance, maxDistance);
    sound->Set3DAttributes(position, platform::Vector(0));
    PlayOnce(sound);
  });
}

void Audio::playsound(std::string_view wildcard) {
  // With no matching file nothing is played.
  if (const auto file = Host.Files.RandomSoundFile(wildcard)) {
    PlaySound(*file);
  }
}

void Audio::Pause() {
  for (const platform::Sound& sound : TempSounds) {
    sound->Pause();
  }
}

void Audio::Resume() {
  for (const platform::Sound& sound : TempSounds) {
    PlayOnce(sound);
  }
}

void Audio::FadeMusicVolume(double factor) {
  constexpr auto music = platform::SoundGroup::Music;
  constexpr int ticksPerStep = 3;
  constexpr double shareOfGap = 0.1;
  constexpr double closeEnough = 1e-6;

  // Two fades at once would overwrite each other's volume.
  EndThread(FadeMusicThread);
  FadeMusicThread = Lifetime.Spawn(PhysicsThread, [this, factor]() -> Task {
    double volume = Host.Sounds.GroupVolume(music);
    double target = 0;
    do {
      // Read anew at every step, so that the fade follows the volume slider.
      target = factor * Host.Variables.GetNumber("MusicVolume");
      co_await Scheduler::Wait(ticksPerStep);
      Host.Sounds.SetGroupVolume(music, volume);
      // Each step covers a tenth of what is left: from 1 towards 0.5 it goes to 0.95, then 0.905.
      volume = Lerp(volume, target, shareOfGap);
      // Rounded, a target such as 0.125 can stay on the other side of every volume that approaches it.
    } while (Round(volume, 2) != Round(target, 2) && std::abs(volume - target) > closeEnough);
    // The loop stops just short of the target, so set it exactly.
    Host.Sounds.SetGroupVolume(music, target);
  });
}

}  // namespace core
