#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/Variables.h"

namespace host {

/// Notices when one variable changes. Cheap enough to ask in every frame.
class VariableWatch {
 public:
  VariableWatch(const platform::Variables& variables, std::string name)
      : Variables(variables), Name(std::move(name)) {}

  /// True at the first call, and then whenever the text is not what the last call saw.
  bool Changed() {
    const std::string text = Text();
    return std::exchange(Seen, text) != text;
  }

  [[nodiscard]] std::string Text() const { return Variables.Get(Name); }
  [[nodiscard]] double Number() const { return Variables.GetNumber(Name); }

 private:
  const platform::Variables& Variables;
  std::string Name;
  std::optional<std::string> Seen;
};

}  // namespace host
