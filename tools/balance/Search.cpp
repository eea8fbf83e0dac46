#include "balance/Search.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <span>
#include <stdexcept>
#include <thread>

namespace balance {
namespace {

/// An array that this process and its children all see.
template <class T>
class SharedArray : public std::span<T> {
 public:
  explicit SharedArray(std::size_t count) : std::span<T>(Map(count), count) {
    std::uninitialized_value_construct(this->begin(), this->end());
  }
  SharedArray(const SharedArray&) = delete;
  SharedArray& operator=(const SharedArray&) = delete;
  ~SharedArray() { munmap(this->data(), this->size_bytes()); }

 private:
  static T* Map(std::size_t count) {
    void* memory =
        mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
      throw std::runtime_error("no memory to share with the workers");
    }
    return static_cast<T*>(memory);
  }
};

/// The attempts of all trials, one trial after the other, which the workers take in turn.
struct Board {
  Board(std::size_t trials, std::size_t attempts) : Outcomes(trials * attempts), FirstWin(trials) {
    for (auto& first : FirstWin) {
      first = attempts;
    }
  }

  SharedArray<Outcome> Outcomes;
  /// For each trial, the lowest number of an attempt known to have won the medal, or the count of attempts.
  SharedArray<std::atomic<std::size_t>> FirstWin;
  SharedArray<std::atomic<std::size_t>> Next{1};
};

int Work(Board& board, const std::vector<Trial>& trials, const SearchOptions& options) try {
  const auto attempts = static_cast<std::size_t>(options.Attempts);
  Stuntman stuntman;
  for (std::size_t job = board.Next[0]++; job < board.Outcomes.size(); job = board.Next[0]++) {
    const Trial& trial = trials[job / attempts];
    std::atomic<std::size_t>& firstWin = board.FirstWin[job / attempts];
    const std::size_t number = job % attempts;
    if (number < firstWin) {
      board.Outcomes[job] = stuntman.Play(trial, stuntman.Plan(trial.Stunt, static_cast<int>(number)));
      if (options.UntilMedal && board.Outcomes[job].Medal >= *options.UntilMedal) {
        for (std::size_t seen = firstWin; number < seen && !firstWin.compare_exchange_weak(seen, number);) {
        }
      }
    }
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  board.Next[0] = board.Outcomes.size();
  return 1;
}

/// Waits for the workers; true when all of them ended well.
bool Supervise(const Board& board) {
  const bool onTerminal = isatty(STDERR_FILENO) != 0;
  bool allWell = true;
  int status = 0;
  for (pid_t ended = 0; (ended = waitpid(-1, &status, WNOHANG)) >= 0;) {
    if (ended > 0) {
      allWell = allWell && status == 0;
      continue;
    }
    if (onTerminal) {
      const std::size_t total = board.Outcomes.size();
      fmt::print(stderr, "attempt {} of {}\r", std::min(board.Next[0].load(), total), total);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (onTerminal) {
    fmt::print(stderr, "\033[K");
  }
  return allWell;
}

}  // namespace

std::vector<std::vector<Outcome>> Search(const std::vector<Trial>& trials, const SearchOptions& options) {
  const auto attempts = static_cast<std::size_t>(options.Attempts);
  Board board(trials.size(), attempts);

  // Processes rather than threads, because the text and file libraries keep state for the whole process.
  std::fflush(nullptr);
  for (int worker = 0; worker < options.Workers; ++worker) {
    if (fork() == 0) {
      _exit(Work(board, trials, options));
    }
  }
  if (!Supervise(board) || board.Next[0] < board.Outcomes.size()) {
    throw std::runtime_error("a worker failed");
  }

  // Every attempt up to the first that won has been played, however many workers there were and whatever
  // their pace; those after it are left out, since it depends on both which of them were played.
  std::vector<std::vector<Outcome>> outcomes;
  for (std::size_t trial = 0; trial < trials.size(); ++trial) {
    const auto own = board.Outcomes.subspan(trial * attempts, attempts);
    const std::size_t played = std::min(board.FirstWin[trial] + 1, attempts);
    outcomes.emplace_back(own.begin(), own.begin() + static_cast<std::ptrdiff_t>(played));
    outcomes.back().resize(attempts);
  }
  return outcomes;
}

}  // namespace balance
