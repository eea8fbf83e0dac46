/*
 * Tests whether a text is a web address, and opens one through xdg-open in a separate process.
 */
#include "host/window/WebPages.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <thread>

#include "host/system/Names.h"

namespace host {

bool IsWebAddress(std::string_view address) {
  const std::string folded = Folded(address);
  return (folded.starts_with("http://") || folded.starts_with("https://")) &&
         std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; });
}

bool OpenInBrowser(std::string_view address) {
  std::string program = "xdg-open";
  // The argument list takes pointers to writable, null-terminated text, which a string_view does
  // not promise.
  std::string argument(address);
  char* const arguments[] = {program.data(), argument.data(), nullptr};

  // The browser must not inherit the signals that the game blocks.
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigmask(&attributes, &none);
  // In a session of its own, the browser is not reached by a Ctrl+C in the game's terminal.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments, environ) == 0;
  posix_spawnattr_destroy(&attributes);
  if (started) {
    // An ended child stays a zombie until it is waited for; the thread does that without holding
    // up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  }
  return started;
}

}  // namespace host
