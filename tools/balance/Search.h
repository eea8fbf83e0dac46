#pragma once

#include <optional>
#include <vector>

#include "balance/Stuntman.h"

namespace balance {

struct SearchOptions {
  int Attempts = 0;
  int Workers = 1;
  /// A trial's attempts after the first that wins this medal are left unplayed, so that the outcomes are the
  /// same for any count of workers.
  std::optional<int> UntilMedal;
};

/// Plays the attempts of each trial, spread over several processes, and keeps a progress line on a
/// terminal. Gives each trial's outcomes by attempt number. Throws `std::runtime_error` if a worker fails.
std::vector<std::vector<Outcome>> Search(const std::vector<Trial>& trials, const SearchOptions& options);

}  // namespace balance
