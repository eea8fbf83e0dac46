#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/core/Scheduler.h"

namespace core {

/// The owner of everything that calls back. Threads, listeners and callbacks made through a scope end with
/// it, so they may capture the object that holds it. Once ended, a scope starts nothing more.
class Scope {
 public:
  Scope() = default;
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope() { End(); }

  Thread Spawn(Scheduler& scheduler, Body body);
  Thread Run(Scheduler& scheduler, Body body);
  /// Calls `action` at the scheduler's next advance.
  Thread Defer(Scheduler& scheduler, std::function<void()> action);
  /// Spawns a thread that sleeps and then calls `action`.
  Thread After(Scheduler& scheduler, double seconds, std::function<void()> action);

  /// Wraps a callback so that it does nothing once the scope has ended.
  template <class Callback>
  [[nodiscard]] auto Guard(Callback callback) const {
    return [alive = std::weak_ptr(Alive), callback = std::move(callback)](auto&&... arguments) {
      if (!alive.expired()) {
        callback(std::forward<decltype(arguments)>(arguments)...);
      }
    };
  }

  /// Undoes a registration when the scope ends, the latest first; at once if it has ended already.
  void OnEnd(std::function<void()> undo);

  /// May be called from inside one of the scope's own threads or callbacks.
  void End();
  /// Ends what the scope holds and opens it again.
  void Restart();
  [[nodiscard]] bool Ended() const { return !Alive; }

 private:
  std::shared_ptr<bool> Alive = std::make_shared<bool>(true);
  std::vector<Thread> Threads;
  std::vector<std::function<void()>> Undo;
};

}  // namespace core
