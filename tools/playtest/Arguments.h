#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace playtest {

/// The rest of a script line, taken apart word by word. What is not there or malformed throws `Failure`.
class Arguments {
 public:
  explicit Arguments(std::string_view text);

  [[nodiscard]] bool Empty() const { return Left.empty(); }
  std::string_view Word();
  double Number();
  int Integer();
  /// Any whole number; only its lowest 32 bits count.
  std::uint32_t Seed();
  /// A number of seconds or of times: from 0 to a million.
  double Amount();
  /// Takes a number from the end, so that a target with blanks can stand before it.
  double LastNumber();
  /// All that is left, which may be nothing.
  std::string_view Rest();
  /// Refuses anything that is left.
  void End() const;

 private:
  std::string_view Left;
};

}  // namespace playtest
