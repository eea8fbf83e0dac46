/*
 * Checks the cooperative scheduler, the scopes that own threads and the event that wakes
 * listeners. Threads are coroutines which run until they wait, and Select advances time and runs
 * those that are due. Bodies append letters to a shared string, so one comparison shows both which
 * steps ran and in what order.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "game/core/Event.h"
#include "game/core/Scheduler.h"
#include "game/core/Scope.h"
#include "support/SystemFixture.h"

namespace core {
namespace {

using testing::ElementsAre;

struct Threads : testing::Test, support::SystemFixture {
  /// A body that notes its name in every step.
  Body Noting(char name) {
    // The captures live in the lambda and not in the coroutine's frame, so the scheduler has to
    // keep the body for as long as its task can run.
    return [this, name]() -> Task {
      while (true) {
        Steps += name;
        co_await Scheduler::Wait(0);
      }
    };
  }

  Scheduler Ticks{Log, TicksPerSecond};
  std::string Steps;
};

TEST_F(Threads, TheLastQueuedRunsFirstAndNewOnesWaitForTheNextAdvance) {
  Ticks.Spawn(Noting('a'));
  Ticks.Spawn([this]() -> Task {
    Steps += 'b';
    Ticks.Spawn(Noting('c'));
    co_return;
  });
  Ticks.Select(1);
  EXPECT_EQ(Steps, "ba");
  Ticks.Select(1);
  // In the first pass b queues c, and only then does a queue itself again. So a is the last in the
  // queue and runs before c.
  EXPECT_EQ(Steps, "baac");
}

TEST_F(Threads, SleepCountsInTheSchedulersUnitsAndResumeCutsItShort) {
  std::vector<double> wakes;
  const Thread thread = Ticks.Run([&]() -> Task {
    for (int nap = 0; nap < 2; ++nap) {
      co_await Ticks.Sleep(0.5);
      wakes.push_back(Ticks.Time());
    }
  });
  for (int tick = 0; tick < 40; ++tick) {
    Ticks.Select(1);
  }
  Ticks.Resume(thread);
  // Half a second is 30 ticks. The second nap would last until 60, but Resume ends it at 40.
  EXPECT_THAT(wakes, ElementsAre(30, 40));
  EXPECT_FALSE(Log.Contains("Scheduler returned error: "));
  Ticks.Resume(thread);
  EXPECT_TRUE(Log.Contains("Scheduler returned error: "));
}

TEST_F(Threads, StopTakesEffectOnOthersButNotOnTheRunningThread) {
  const Thread other = Ticks.Spawn(Noting('a'));
  Thread self;
  self = Ticks.Spawn([&]() -> Task {
    // Queued last, this thread runs first and stops the other before its first step. Stopping
    // itself has no effect, and a stopped thread can still be resumed by hand.
    Ticks.Stop(other);
    Ticks.Stop(self);
    co_await Scheduler::Wait(1);
    Steps += 'b';
  });
  Ticks.Select(1);
  Ticks.Select(1);
  EXPECT_EQ(Steps, "b");
  Ticks.Resume(other);
  EXPECT_EQ(Steps, "ba");
}

TEST_F(Threads, AFailingThreadIsLoggedAndTheOthersGoOn) {
  Ticks.Spawn(Noting('a'));
  Ticks.Spawn([]() -> Task {
    throw std::runtime_error("flat tyre");
    // Never reached, but it makes the lambda a coroutine, so the exception arises inside the task
    // and not in a plain call.
    co_return;
  });
  Ticks.Select(1);
  EXPECT_EQ(Steps, "a");
  EXPECT_TRUE(Log.Contains("Scheduler returned error: flat tyre"));
  EXPECT_EQ(Ticks.WaitingCount(), 1U);
}

TEST_F(Threads, AResetFromInsideAThreadDropsThatThreadToo) {
  Ticks.Spawn(Noting('a'));
  Ticks.Spawn([this]() -> Task {
    Ticks.Reset();
    co_await Scheduler::Wait(0);
    Steps += 'b';
  });
  Ticks.Select(1);
  Ticks.Select(1);
  EXPECT_EQ(Steps, "");
}

TEST_F(Threads, AThreadMayDestroyItsOwnScopeAndFinishesItsStep) {
  auto scope = std::make_unique<Scope>();
  const auto guarded = scope->Guard([this] { Steps += 'g'; });
  scope->OnEnd([this] { Steps += 'u'; });
  scope->Spawn(Ticks, Noting('a'));
  // Forty characters are too many for a string's inner buffer in the common libraries, so the text
  // lies on the heap. It must outlive the scope until this step ends, while the guarded call turns
  // silent at once.
  scope->Run(Ticks, [&, captured = std::string(40, 'x')]() -> Task {
    guarded();
    scope.reset();
    guarded();
    Steps += captured.front();
    co_await Scheduler::Wait(0);
    Steps += '!';
  });
  Ticks.Select(1);
  EXPECT_EQ(Steps, "gux");
  EXPECT_EQ(Ticks.WaitingCount(), 0U);
}

TEST(Event, LatchesUntilItIsReset) {
  Event event;
  std::string calls;
  event.AddListener([&] { calls += 'a'; });
  event.DelListener(event.AddListener([&] { calls += '!'; }));
  event.Signal();
  event.AddListener([&] { calls += 'b'; });
  event.Reset();
  event.AddListener([&] { calls += 'c'; });
  // The signal stays set, so b is called as soon as it is added, and c, added after the reset, has
  // to wait. The second signal calls c alone, as a and b were used up by their first call.
  EXPECT_EQ(calls, "ab");
  event.Signal();
  EXPECT_EQ(calls, "abc");
}

}  // namespace
}  // namespace core
