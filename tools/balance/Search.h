#pragma once

#include <optional>
#include <vector>

#include "balance/Stuntman.h"

namespace balance {

struct SearchOptions {
  int Attempts = 0;
  int Workers = 1;
  /// A trial's remaining attempts are left unplayed once one has won this medal.
  std::optional<int> UntilMedal;
};

/// Plays the attempts of each trial, spread over several processes, and keeps a progress line on a
/// terminal. Gives each trial's outcomes by attempt number. Throws `std::runtime_error` if a worker fails.
std::vector<std::vector<Outcome>> Search(const std::vector<Trial>& trials, const SearchOptions& options);

}  // namespace balance
