#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

/// libFuzzer's own mutation of the first `size` bytes; gives the new size.
extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

namespace fuzz {

/// Makes a finding of a promise that does not hold.
inline void Require(bool holds, const char* promise) {
  if (!holds) {
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
  }
}

/// Hands a mutator's result to libFuzzer, cut to the room there is, and gives its size.
inline std::size_t HandOver(std::string_view result, char* data, std::size_t room) {
  return result.copy(data, room);
}

inline std::string Mutated(std::string text) {
  constexpr std::size_t growth = 32;
  const std::size_t size = text.size();
  text.resize(size + growth);
  text.resize(LLVMFuzzerMutate(text.data(), size, text.size()));
  return text;
}

}  // namespace fuzz
