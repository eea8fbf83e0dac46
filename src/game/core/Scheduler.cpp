/*
 * Steps cooperative threads, each a coroutine that runs until its next wait. `Spawn` queues a
 * thread, `Select` resumes those that are due, and `RunThread` queues a thread again or frees it
 * after its step. A running thread is not on the waiting list, so ending it or resetting from
 * inside it only leaves a mark that `RunThread` acts on afterwards.
 */
#include "game/core/Scheduler.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/Log.h"

namespace core {

struct ThreadRecord {
  enum class State { Waiting, Running, Stopped, Ended };

  explicit ThreadRecord(Body body) : Closure(std::move(body)) {}

  /// Frees the coroutine and what its body captured.
  void Release() {
    Status = State::Ended;
    Coroutine = {};
    Closure = nullptr;
  }

  // The coroutine reads its captures through the closure, so the closure is destroyed last.
  Body Closure;
  Task Coroutine;
  State Status = State::Stopped;
  // Delays the release, as a coroutine must not be destroyed while it runs.
  bool EndAfterStep = false;
  double WakeTime = 0;
  /// Tells one stay on the waiting list from the next.
  std::uint64_t Ticket = 0;
};

namespace {

using State = ThreadRecord::State;

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace

void EndThread(const Thread& thread) {
  if (!thread) {
    return;
  }
  if (thread->Status == State::Running) {
    thread->EndAfterStep = true;
  } else {
    thread->Release();
  }
}

bool HasEnded(const Thread& thread) { return !thread || thread->Status == State::Ended; }

void Scheduler::Select(double elapsedTime) {
  Clock += elapsedTime;
  std::erase_if(Threads, HasEnded);

  // Threads queued from here on have later tickets and wait for the next `Select`, so `Wait(0)`
  // cannot loop within one pass.
  const std::uint64_t firstNewTicket = NextTicket;
  // A copy, because a step may change `Threads`; the status is read at each turn, as an earlier
  // step may have stopped or ended the thread.
  const std::vector<Thread> queued = Threads;
  for (auto thread = queued.rbegin(); thread != queued.rend(); ++thread) {
    const ThreadRecord& record = **thread;
    if (record.Status == State::Waiting && record.Ticket < firstNewTicket && record.WakeTime <= Clock) {
      Resume(*thread);
    }
  }
}

Thread Scheduler::Spawn(Body body) {
  auto thread = std::make_shared<ThreadRecord>(std::move(body));
  Schedule(thread, Clock);
  return thread;
}

Thread Scheduler::Run(Body body) {
  auto thread = std::make_shared<ThreadRecord>(std::move(body));
  RunThread(thread);
  return thread;
}

void Scheduler::Stop(const Thread& thread) {
  // The argument may be an element of `Threads` itself, so a copy is compared while the list
  // shifts.
  if (thread && thread->Status == State::Waiting && std::erase(Threads, Thread(thread)) > 0) {
    thread->Status = State::Stopped;
  }
}

void Scheduler::Resume(Thread thread) {
  // Turns a waiting thread into a stopped one, so the check below rejects only null, running and
  // ended threads.
  Stop(thread);
  if (!thread || thread->Status != State::Stopped) {
    Log.Print("Scheduler returned error: the thread cannot be resumed");
    return;
  }
  RunThread(thread);
}

void Scheduler::Reset() {
  ++ResetCount;
  Clock = 0;
  for (const Thread& thread : std::exchange(Threads, {})) {
    EndThread(thread);
  }
}

std::size_t Scheduler::WaitingCount() const {
  return Threads.size() - static_cast<std::size_t>(std::ranges::count_if(Threads, HasEnded));
}

void Scheduler::Schedule(const Thread& thread, double wakeTime) {
  thread->Status = State::Waiting;
  thread->WakeTime = wakeTime;
  thread->Ticket = NextTicket++;
  Threads.push_back(thread);
}

void Scheduler::RunThread(const Thread& thread) {
  const std::uint64_t resetsBefore = ResetCount;
  thread->Status = State::Running;
  if (!thread->Coroutine.Coroutine) {
    thread->Coroutine = thread->Closure();
  }
  const auto coroutine = thread->Coroutine.Coroutine;
  coroutine.resume();

  if (coroutine.promise().Error) {
    Log.Print(fmt::format("Scheduler returned error: {}", Describe(coroutine.promise().Error)));
  }
  // A body that threw counts as done, so it is logged and then freed.
  if (coroutine.done() || thread->EndAfterStep || ResetCount != resetsBefore) {
    thread->Release();
  } else {
    // Counted from the present clock, not from the due time: a thread due at 10 but run at 12
    // wakes from `Wait(3)` at 15.
    Schedule(thread, Clock + coroutine.promise().WaitUnits);
  }
}

}  // namespace core
