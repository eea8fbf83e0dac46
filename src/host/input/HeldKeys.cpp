/*
 * Keeps an entry for a key on each source that holds it. Changes go by key and source together,
 * while questions about a key or an action cover all sources, so a key held on two pads stays down
 * until both let go.
 */
#include "host/input/HeldKeys.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

// Pressures are not added up: 0.4 and 0.7 give 0.7, and no match gives 0.
template <class Counts>
double Strongest(const std::vector<HeldKey>& keys, Counts counts) {
  double pressure = 0;
  for (const HeldKey& held : keys) {
    if (counts(held)) {
      pressure = std::max(pressure, held.Pressure);
    }
  }
  return pressure;
}

}  // namespace

bool Works(const HeldKey& key, Action action) {
  return std::ranges::find(key.Actions, action) != key.Actions.end();
}

// The pointer holds until the next Add or Remove, which can move the entries.
HeldKey* HeldKeys::Find(platform::KeyCode key, KeySource source) {
  const auto found = std::ranges::find_if(
      Keys, [&](const HeldKey& held) { return held.Key == key && held.Source == source; });
  return found == Keys.end() ? nullptr : &*found;
}

HeldKey& HeldKeys::Add(HeldKey key) { return Keys.emplace_back(std::move(key)); }

void HeldKeys::Remove(platform::KeyCode key, KeySource source) {
  std::erase_if(Keys, [&](const HeldKey& held) { return held.Key == key && held.Source == source; });
}

// The entries stay, so the keys themselves still count as down.
void HeldKeys::DropActions() {
  for (HeldKey& held : Keys) {
    held.Actions.clear();
  }
}

bool HeldKeys::IsDown(platform::KeyCode key) const {
  return std::ranges::any_of(Keys, [&](const HeldKey& held) { return held.Down && held.Key == key; });
}

bool HeldKeys::IsDown(Action action) const {
  return std::ranges::any_of(Keys, [&](const HeldKey& held) { return held.Down && Works(held, action); });
}

double HeldKeys::Pressure(platform::KeyCode key) const {
  return Strongest(Keys, [&](const HeldKey& held) { return held.Key == key; });
}

double HeldKeys::Pressure(Action action) const {
  return Strongest(Keys, [&](const HeldKey& held) { return Works(held, action); });
}

}  // namespace host
