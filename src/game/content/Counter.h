#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

namespace content {

/// Adds to a count, which stops at 0 and at the largest number that the savegame can hold.
constexpr void Raise(int& counter, int amount = 1) {
  const std::int64_t sum = std::int64_t{counter} + amount;
  counter = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

/// The sum of a count over a list, which stops where `Raise` does.
int Total(const auto& list, auto count) {
  int total = 0;
  for (const auto& entry : list) {
    Raise(total, std::invoke(count, entry));
  }
  return total;
}

}  // namespace content
