#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {
class Log;
}

namespace core {

constexpr int TicksPerSecond = 60;

/// What a thread's body returns: a coroutine that its scheduler steps.
class Task {
 public:
  struct promise_type {
    double WaitUnits = 0;
    std::exception_ptr Error;

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }
  };

  Task() = default;
  Task(Task&& other) noexcept : Coroutine(std::exchange(other.Coroutine, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(Coroutine, other.Coroutine);
    return *this;
  }
  ~Task() {
    if (Coroutine) {
      Coroutine.destroy();
    }
  }

 private:
  friend class Scheduler;
  explicit Task(std::coroutine_handle<promise_type> coroutine) : Coroutine(coroutine) {}

  std::coroutine_handle<promise_type> Coroutine;
};

using Body = std::function<Task()>;

struct ThreadRecord;
/// A cooperative thread; null stands for none.
using Thread = std::shared_ptr<ThreadRecord>;

/// Ends a thread for good. One that is running finishes its step first.
void EndThread(const Thread& thread);
[[nodiscard]] bool HasEnded(const Thread& thread);

/// Runs cooperative threads on a clock of its own. Anything that can go away starts its threads through
/// its `Scope`, not here.
class Scheduler {
 public:
  struct [[nodiscard]] Pause : std::suspend_always {
    double Units = 0;

    void await_suspend(std::coroutine_handle<Task::promise_type> body) const {
      body.promise().WaitUnits = Units;
    }
  };

  /// `secondMultiplier` is the number of the clock's units in a second.
  Scheduler(platform::Log& log, double secondMultiplier) : Log(log), SecondMultiplier(secondMultiplier) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler() { Reset(); }

  /// Advances the clock and gives one step to each thread that is due, the last queued first.
  void Select(double elapsedTime);

  /// The first step runs in the next `Select`.
  Thread Spawn(Body body);
  /// The first step runs at once.
  Thread Run(Body body);
  /// Takes a waiting thread off the list; only `Resume` runs it again. Any other thread is left alone.
  void Stop(const Thread& thread);
  /// Ends a thread's wait early and runs its next step at once.
  void Resume(Thread thread);

  /// For `co_await` in a body. `Wait(0)` goes on at the next `Select`.
  static Pause Wait(double units) { return {{}, units}; }
  Pause Sleep(double seconds) const { return Wait(seconds * SecondMultiplier); }

  /// Ends every thread and sets the clock back to 0.
  void Reset();

  [[nodiscard]] double Time() const { return Clock; }
  [[nodiscard]] std::size_t WaitingCount() const;

 private:
  void Schedule(const Thread& thread, double wakeTime);
  void RunThread(const Thread& thread);

  platform::Log& Log;
  double SecondMultiplier;
  double Clock = 0;
  std::uint64_t NextTicket = 0;
  std::uint64_t ResetCount = 0;
  std::vector<Thread> Threads;
};

}  // namespace core
