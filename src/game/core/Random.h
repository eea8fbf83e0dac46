#pragma once

#include <cstdint>
#include <memory>

namespace core {

/// The game's one source of chance; the same seed gives the same numbers.
class Random {
 public:
  explicit Random(std::uint32_t seed);
  ~Random();

  /// From 0 up to but not including 1.
  double Fraction();
  /// From 0 up to but not including `count`, which is at least 1.
  std::size_t Index(std::size_t count);

 private:
  struct Engine;
  std::unique_ptr<Engine> State;
};

}  // namespace core
