/*
 * Plays the world's sounds, as loops that their owner ends or as single plays that destroy
 * themselves when they finish. Sounds are set up in the callback given to Create.
 */
#include "host/world/SoundBoard.h"

#include "host/system/Assets.h"

namespace host {

SoundLoop::SoundLoop(platform::Sounds& sounds, std::string_view file)
    : Playing(std::make_shared<platform::Sound>()) {
  // The weak reference lets the callback see that the loop has gone, and destroy a sound that
  // nobody could stop.
  sounds.Create(file, false, [slot = std::weak_ptr(Playing)](const platform::Sound& sound) {
    const auto playing = slot.lock();
    if (!playing) {
      sound->Destroy();
      return;
    }
    *playing = sound;
    sound->AddToGroup(platform::SoundGroup::Effects);
    sound->SetVolume(0);
    sound->Play(true, {});
  });
}

SoundLoop::~SoundLoop() { (*Playing)->Destroy(); }

void SoundLoop::Set(float volume, float pitch) {
  (*Playing)->SetVolume(volume);
  (*Playing)->SetPitch(pitch);
}

void SoundBoard::Play(std::string_view pattern, float volume, float pitch) {
  auto known = Matches.find(pattern);
  // A pattern is looked up once; its matches are kept, even an empty list.
  if (known == Matches.end()) {
    const bool bare = pattern.find_first_of("/\\") == std::string_view::npos;
    known = Matches.emplace(pattern, Data.List((bare ? "Audio/" : "") + std::string(pattern))).first;
  }
  const auto& files = known->second;
  // Without a match the pattern itself serves as the file name, which also avoids a remainder by
  // zero.
  const std::string_view file = files.empty() ? pattern : files[Random.Next() % files.size()];
  Output.Create(file, false, [volume, pitch](const platform::Sound& sound) {
    sound->AddToGroup(platform::SoundGroup::Effects);
    sound->SetVolume(volume);
    sound->SetPitch(pitch);
    sound->Play(false, [sound] { sound->Destroy(); });
  });
}

}  // namespace host
