#pragma once

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace benchmark {

/// Measurements of one thing. Its figures are asked for only once there are some.
struct Samples : std::vector<double> {
  [[nodiscard]] double Mean() const { return std::reduce(begin(), end()) / static_cast<double>(size()); }
  [[nodiscard]] double Median() const { return Percentile(50); }
  [[nodiscard]] double Worst() const { return Percentile(100); }

  [[nodiscard]] double Percentile(std::size_t percent) const {
    std::vector<double> sorted = *this;
    std::ranges::sort(sorted);
    return sorted.at(std::min(size() * percent / 100, size() - 1));
  }

  /// Keeps the lesser of each of its samples and of the other's in the same place.
  void KeepLesser(const Samples& other) {
    resize(other.size(), std::numeric_limits<double>::max());
    std::ranges::transform(*this, other, begin(), std::ranges::min);
  }
};

}  // namespace benchmark
