#pragma once

#include <chrono>
#include <csignal>
#include <ctime>

namespace playtest {

/// Aborts the program if it is still there when its patience ends, so that a hang leaves a stack to look at.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds patience) {
    sigevent bite{};
    bite.sigev_notify = SIGEV_SIGNAL;
    bite.sigev_signo = SIGABRT;
    ::timer_create(CLOCK_MONOTONIC, &bite, &Timer);
    const itimerspec once = {.it_value = {.tv_sec = patience.count()}};
    ::timer_settime(Timer, 0, &once, nullptr);
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog() { ::timer_delete(Timer); }

 private:
  timer_t Timer{};
};

}  // namespace playtest
