/*
 * Keeps SIGINT and SIGTERM blocked, so that they stay pending until they are taken, one at a time
 * and without waiting.
 */
#include "host/window/QuitSignals.h"

#include <csignal>

namespace host {
namespace {

sigset_t Signals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

}  // namespace

QuitSignals::QuitSignals() {
  const sigset_t signals = Signals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

QuitSignals::~QuitSignals() {
  // A signal still pending would be delivered on unblocking, and by default end the process.
  while (Take()) {
  }
  const sigset_t signals = Signals();
  pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

bool QuitSignals::Take() {
  const sigset_t signals = Signals();
  const timespec noWait = {};
  return sigtimedwait(&signals, nullptr, &noWait) > 0;
}

}  // namespace host
