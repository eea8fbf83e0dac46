#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// The host's half of the debug console: it opens and closes the console and runs the lines typed there.
class Console {
 public:
  /// Receives the text between the command's parentheses, empty when there were none.
  using Command = std::function<void(std::string_view arguments)>;

  virtual ~Console() = default;

  /// A later command of the same name replaces the earlier one.
  virtual void Register(std::string_view name, Command command) = 0;
  virtual void ClearCommands() = 0;

  /// Runs `Command(arguments)`, shows `Variable` or sets `Variable value`; anything else is logged.
  virtual void Execute(std::string_view line) = 0;

  [[nodiscard]] virtual bool IsOpen() const = 0;
};

}  // namespace platform
