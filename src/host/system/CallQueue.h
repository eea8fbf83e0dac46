#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace host {

/// Callbacks that wait for the next frame, so that nothing calls back inside the call that asked.
class CallQueue {
 public:
  void Post(std::function<void()> call) { Calls.push_back(std::move(call)); }

  /// Runs what was posted before this call.
  void Deliver() {
    for (const auto& call : std::exchange(Calls, {})) {
      call();
    }
  }

 private:
  std::vector<std::function<void()>> Calls;
};

}  // namespace host
