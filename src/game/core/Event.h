#pragma once

#include <functional>
#include <map>
#include <utility>

namespace core {

/// A latched signal: listeners that come before it wait, and those that come after it are called at once.
class Event {
 public:
  using ListenerId = int;

  ListenerId AddListener(std::function<void()> listener) {
    const ListenerId id = NextId++;
    if (Signaled) {
      listener();
    } else {
      Listeners.emplace(id, std::move(listener));
    }
    return id;
  }

  void DelListener(ListenerId listener) { Listeners.erase(listener); }

  void Signal() {
    Signaled = true;
    for (const auto& [id, listener] : std::exchange(Listeners, {})) {
      listener();
    }
  }

  void Reset() { Signaled = false; }

 private:
  bool Signaled = false;
  ListenerId NextId = 0;
  std::map<ListenerId, std::function<void()>> Listeners;
};

}  // namespace core
