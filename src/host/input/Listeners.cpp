#include "host/input/Listeners.h"

#include <utility>

namespace host {

Listeners::Id Listeners::Add(platform::KeyCode key, platform::KeyEdge edge, std::function<void()> call) {
  Entries.emplace(++LastId, Entry{key, edge, std::move(call)});
  return LastId;
}

void Listeners::Notify(platform::KeyCode key, platform::KeyEdge edge, Id first, Id end) const {
  // A listener may remove any listener, so each step looks the next one up afresh and calls a copy.
  for (auto next = Entries.lower_bound(first); next != Entries.end() && next->first < end;) {
    const Id id = next->first;
    if (next->second.Key == key && next->second.Edge == edge) {
      const auto call = next->second.Call;
      call();
    }
    next = Entries.upper_bound(id);
  }
}

}  // namespace host
