/*
 * Has SDL parse a WAV file held in memory and copies the samples into a clip of its own.
 */
#include "host/audio/Clip.h"

#include <SDL_audio.h>

#include <memory>
#include <utility>

namespace host {

std::optional<Clip> DecodeWav(std::string file, std::string_view contents) {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(contents.data(), static_cast<int>(contents.size())), SDL_TRUE,
                      &format, &bytes, &size)) {
    return std::nullopt;
  }
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
  // Demands at least one whole frame, 4 bytes in stereo, so that the clip is never empty.
  if (format.format != AUDIO_S16SYS || format.channels > 2 || size < format.channels * sizeof(Sint16)) {
    return std::nullopt;
  }
  const auto* samples = reinterpret_cast<const Sint16*>(bytes);
  return Clip{std::move(file), format.freq, format.channels, {samples, samples + size / sizeof(Sint16)}};
}

}  // namespace host
