#pragma once

#include <string_view>

namespace platform {

class Log {
 public:
  virtual ~Log() = default;

  /// Writes one line. A caret and a digit switch the colour: "^1" marks an error, "^2" and "^3" a trace.
  virtual void Print(std::string_view line) = 0;

  /// From now on the log also goes to these two of the player's files, as plain and as rich text.
  virtual void WriteToFiles(std::string_view textFile, std::string_view richTextFile) = 0;

  virtual void SetDebugMode(bool enabled, int warningLevel) = 0;
  [[nodiscard]] virtual bool IsDebugMode() const = 0;
};

}  // namespace platform
