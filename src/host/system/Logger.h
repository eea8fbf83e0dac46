#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace platform {
struct EntryPoints;
}

namespace host {

class PlayerFiles;

struct LogOptions {
  /// A stream, such as the standard output, that also gets every line.
  std::FILE* Echo = nullptr;
  /// Remember every line, for `Lines` and `Contains`.
  bool KeepLines = false;
};

/// Sends each line to the game's debug console and, as asked, to a stream and the log files.
class Logger : public platform::Log {
 public:
  Logger(LogOptions options, const PlayerFiles& player, const platform::EntryPoints& entries);

  /// With their colour codes.
  [[nodiscard]] const std::vector<std::string>& Lines() const { return Kept; }
  [[nodiscard]] bool Contains(std::string_view text) const;

  void Print(std::string_view line) override;
  void WriteToFiles(std::string_view textFile, std::string_view richTextFile) override;
  void SetDebugMode(bool enabled, int /*warningLevel*/) override { DebugMode = enabled; }
  bool IsDebugMode() const override { return DebugMode; }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  using File = std::unique_ptr<std::FILE, Closer>;

  File Create(std::string_view name);
  void AppendRichText(const std::string& text);

  LogOptions Options;
  const PlayerFiles& Player;
  const platform::EntryPoints& Entries;
  std::vector<std::string> Kept;
  File TextFile;
  File RichTextFile;
  bool DebugMode = false;
  bool Forwarding = false;
};

}  // namespace host
