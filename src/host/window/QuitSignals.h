#pragma once

namespace host {

/// Turns SIGINT and SIGTERM into a request that the frame loop can ask for. Make it before any thread starts,
/// since threads take over the signals' blocking from the one that starts them.
class QuitSignals {
 public:
  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals();

  /// Whether one of the signals has come since the last call.
  [[nodiscard]] bool Take();
};

}  // namespace host
