#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// A module is a named function or a data file of variable settings in the script folder.
class Modules {
 public:
  virtual ~Modules() = default;

  /// A later definition of the same name replaces the earlier one.
  virtual void Define(std::string_view name, std::function<void()> body) = 0;

  /// Runs a module by name, with or without its file ending; false when there is none.
  virtual bool Run(std::string_view name) = 0;
  /// Like `Run`, and logs what it runs and what it cannot find.
  virtual bool DebugRun(std::string_view name) = 0;

  [[nodiscard]] virtual std::string ScriptFolder() const = 0;
  /// The pattern that the module files match.
  [[nodiscard]] virtual std::string ScriptPattern() const = 0;

  /// Calls `changed` with the path, relative to `folder`, of every matching file that changes below it.
  virtual void Watch(std::string_view folder, std::string_view pattern,
                     std::function<void(std::string_view file)> changed) = 0;
};

}  // namespace platform
