#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace host {

/// Seeded random numbers that are the same on every machine (SplitMix64).
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : State(seed) {}

  std::uint32_t Next() {
    std::uint64_t mixed = State += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
  }

  float Between(float low, float high) {
    return low + (high - low) * static_cast<float>(Next() >> 8) * 0x1p-24F;
  }
  float Between(const glm::vec2& range) { return Between(range.x, range.y); }
  /// A point in a box of that size around the origin.
  glm::vec3 InBox(const glm::vec3& size) {
    return size * glm::vec3{Between(-0.5F, 0.5F), Between(-0.5F, 0.5F), Between(-0.5F, 0.5F)};
  }

 private:
  std::uint64_t State;
};

}  // namespace host
