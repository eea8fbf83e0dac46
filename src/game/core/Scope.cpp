/*
 * Ties threads and undo steps to one lifetime. Every way of starting a thread here goes through
 * Spawn, which gives a null thread once Alive is empty. End stops the threads still held and then
 * runs the undo steps.
 */
#include "game/core/Scope.h"

namespace core {

Thread Scope::Spawn(Scheduler& scheduler, Body body) {
  if (Ended()) {
    return nullptr;
  }
  Thread thread = scheduler.Spawn(std::move(body));
  // Each spawn first sweeps out the entries for which HasEnded holds, so the list does not grow
  // with every thread ever started.
  std::erase_if(Threads, HasEnded);
  Threads.push_back(thread);
  return thread;
}

Thread Scope::Run(Scheduler& scheduler, Body body) {
  // The first step may end or destroy this scope, so the thread must be ours before it runs.
  Thread thread = Spawn(scheduler, std::move(body));
  if (thread) {
    scheduler.Resume(thread);
  }
  return thread;
}

Thread Scope::Defer(Scheduler& scheduler, std::function<void()> action) {
  return Spawn(scheduler, [action = std::move(action)]() -> Task {
    action();
    co_return;
  });
}

Thread Scope::After(Scheduler& scheduler, double seconds, std::function<void()> action) {
  return Spawn(scheduler, [&scheduler, seconds, action = std::move(action)]() -> Task {
    co_await scheduler.Sleep(seconds);
    action();
  });
}

void Scope::OnEnd(std::function<void()> undo) {
  if (Ended()) {
    undo();
  } else {
    Undo.push_back(std::move(undo));
  }
}

void Scope::End() {
  // Alive goes first and both lists move into locals, so a step that calls back into this scope
  // finds it ended and cannot change a list being walked.
  Alive.reset();
  const auto threads = std::exchange(Threads, {});
  const auto undo = std::exchange(Undo, {});
  for (const Thread& thread : threads) {
    EndThread(thread);
  }
  for (auto step = undo.rbegin(); step != undo.rend(); ++step) {
    (*step)();
  }
}

void Scope::Restart() {
  End();
  Alive = std::make_shared<bool>(true);
}

}  // namespace core
