#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The configuration variables: texts under names that ignore case.
class Variables {
 public:
  virtual ~Variables() = default;

  /// The empty text for a variable that was never set.
  [[nodiscard]] virtual std::string Get(std::string_view name) const = 0;
  /// 0 for a variable that holds no finite number.
  [[nodiscard]] virtual double GetNumber(std::string_view name) const = 0;

  virtual void Set(std::string_view name, std::string_view text) = 0;
  /// Stores the number's shortest text: 1.0 is "1".
  virtual void SetNumber(std::string_view name, double number) = 0;

  /// While `text` is held for a variable, `Save` writes it in place of the variable's own value.
  virtual void HoldForSaving(std::string_view name, std::string_view text) = 0;
  virtual void ReleaseForSaving(std::string_view name) = 0;

  /// Applies the settings file "Config.cfg", if there is one.
  virtual void Load() = 0;
  /// Replaces the settings file; a failure is logged and leaves the old file.
  virtual void Save() = 0;
};

}  // namespace platform
