/*
 * Draws from one Mersenne Twister, so a call to either method moves the sequence on for both.
 */
#include "game/core/Random.h"

#include <random>

namespace core {

struct Random::Engine {
  std::mt19937 Generator;
};

Random::Random(std::uint32_t seed) : State(std::make_unique<Engine>(std::mt19937(seed))) {}

// Defined here because the pointer can be destroyed only where `Engine` is complete.
Random::~Random() = default;

double Random::Fraction() { return std::uniform_real_distribution<double>()(State->Generator); }

std::size_t Random::Index(std::size_t count) {
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(State->Generator);
}

}  // namespace core
