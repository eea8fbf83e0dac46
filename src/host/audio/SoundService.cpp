/*
 * Loads clips, hands out sounds that play them, and brings the audible ones to the audio device.
 * Create posts its callback to a queue that Update delivers, so the caller gets the sound there
 * and not from Create itself. Update first advances the sounds already playing, then delivers,
 * then gives voices to the new starts, and last drops the destroyed ones. Clips are shared between
 * sounds through a map keyed by path.
 */
#include "host/audio/SoundService.h"

#include <fmt/core.h>

#include <algorithm>

#include "host/audio/AudioDevice.h"
#include "host/audio/Clip.h"
#include "host/audio/LoadedSound.h"
#include "host/system/Assets.h"
#include "platform/Log.h"
#include "platform/Variables.h"

namespace host {
namespace {

using platform::SoundGroup;

constexpr std::string_view MusicFile = "Music.wav";
constexpr std::size_t HistoryLength = 1024;
/// Copies of a sound that start in the same frame, ten pins for one, only add up to a blast.
constexpr int MaxCopiesAtOnce = 2;

constexpr std::size_t Index(SoundGroup group) { return static_cast<std::size_t>(group); }

}  // namespace

SoundService::SoundService(host::Assets& assets, const platform::Variables& variables, platform::Log& log)
    : Assets(assets), Variables(variables), Log(log) {}

SoundService::~SoundService() = default;

void SoundService::OpenDevice() {
  if (!Device || !Device->IsOpen()) {
    // A device that failed to open is taken down completely before another attempt.
    Device.reset();
    Device = std::make_unique<AudioDevice>();
    if (!Device->IsOpen()) {
      Log.Print(fmt::format("No sound device, playing silently: {}", Device->Problem()));
    }
  }
}

void SoundService::StartMusic() {
  if (!std::exchange(MusicStarted, true)) {
    Create(MusicFile, false, [](const platform::Sound& music) {
      music->AddToGroup(SoundGroup::Music);
      music->Play(true, nullptr);
    });
  }
}

void SoundService::Update(double elapsedTime, platform::Vector listener) {
  Listener = listener;
  for (const SoundGroup group : {SoundGroup::Effects, SoundGroup::Music}) {
    // Clearing matters when the variable later returns to its old value: without it, the game's
    // former setting would come back to life.
    if (Overrides[Index(group)].Variable != VariableOf(group)) {
      Overrides[Index(group)] = {};
    }
  }

  // A callback may create sounds.
  for (const auto& sound : std::vector(Loaded)) {
    sound->Advance(elapsedTime, LoudnessOf(*sound));
  }
  Callbacks.Deliver();

  if (Device) {
    // Comes before the new starts, so that they can use the channels of voices that have finished.
    Device->Reap();
  }
  std::map<const Clip*, int> copies;
  for (const auto& sound : Loaded) {
    if (sound->TakeStart()) {
      // The history takes in each start, including those that get no voice.
      Record(sound->Contents().File);
      // The count rises only for sounds still playing with a device present. A third copy in one
      // frame gets no voice, yet its time runs on and its callback still comes.
      if (Device && sound->IsPlaying() && ++copies[&sound->Contents()] <= MaxCopiesAtOnce) {
        Device->Play(sound->MakeVoice(LoudnessOf(*sound)));
      }
    }
  }
  // Destroyed sounds stay in the list until here, so no callback above can shrink it.
  std::erase_if(Loaded, [](const auto& sound) { return sound->IsDestroyed(); });
}

std::vector<SoundService::Status> SoundService::Alive() const {
  std::vector<Status> alive;
  for (const auto& sound : Loaded) {
    if (!sound->IsDestroyed()) {
      alive.push_back({sound->Contents().File, sound->IsPlaying(), LoudnessOf(*sound), sound->Pitch()});
    }
  }
  return alive;
}

void SoundService::Create(std::string_view file, bool spatial, std::function<void(platform::Sound)> loaded) {
  auto clip = Load(file);
  if (!clip) {
    Assets.ReportMissing("sound", file);
    return;
  }
  Callbacks.Post([this, clip = std::move(clip), spatial, loaded = std::move(loaded)] {
    loaded(Loaded.emplace_back(std::make_shared<LoadedSound>(clip, spatial)));
  });
}

double SoundService::GroupVolume(SoundGroup group) const {
  const Override& set = Overrides[Index(group)];
  const double variable = VariableOf(group);
  // With the variable at 0.5 and a set volume of 0.2, this gives 0.2; once the variable is 0.6 it
  // gives 0.6. An unset override holds -1, which no clamped variable equals.
  return set.Variable == variable ? set.Volume : variable;
}

void SoundService::SetGroupVolume(SoundGroup group, double volume) {
  Overrides[Index(group)] = {.Volume = std::clamp(volume, 0.0, 1.0), .Variable = VariableOf(group)};
}

std::shared_ptr<const Clip> SoundService::Load(std::string_view file) {
  const auto path = Assets.Find(Assets::Kind::Sound, file);
  if (!path) {
    return nullptr;
  }
  auto& clip = Clips[*path];
  // A file that failed to decode leaves an empty entry, so the next request tries it again.
  if (!clip) {
    if (auto decoded = DecodeWav(*path, Assets.Read(*path).value_or(""))) {
      clip = std::make_shared<const Clip>(std::move(*decoded));
    }
  }
  return clip;
}

double SoundService::VariableOf(SoundGroup group) const {
  return std::clamp(Variables.GetNumber(group == SoundGroup::Music ? "MusicVolume" : "FXVolume"), 0.0, 1.0);
}

double SoundService::LoudnessOf(const LoadedSound& sound) const {
  return sound.VolumeAt(Listener) * GroupVolume(sound.Group());
}

void SoundService::Record(const std::string& file) {
  if (History.size() == HistoryLength) {
    History.erase(History.begin());
  }
  History.push_back(file);
}

}  // namespace host
