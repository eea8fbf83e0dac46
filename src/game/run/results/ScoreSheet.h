#pragma once

#include "platform/Layouts.h"

namespace menu {
struct Context;
}

namespace run {

struct Breakdown;

/// Fills a panel with the rows of a run's breakdown: body, coins, bonuses and their total.
void ShowScoreSheet(const menu::Context& game, const platform::Item& panel, const Breakdown& sums);

}  // namespace run
