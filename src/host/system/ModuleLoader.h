#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/system/FileWatch.h"
#include "platform/Modules.h"

namespace platform {
class Log;
class Variables;
}  // namespace platform

namespace host {

class FileSystem;

/// A module file is "Scripts/<name>.cfg". Each of its lines is `Variable = value` or `run OtherModule`.
class ModuleLoader : public platform::Modules {
 public:
  ModuleLoader(FileSystem& files, platform::Variables& variables, platform::Log& log)
      : Files(files), Variables(variables), Log(log) {}

  /// Looks for changed files and tells their watchers.
  void PollWatches();

  void Define(std::string_view name, std::function<void()> body) override;
  bool Run(std::string_view name) override;
  bool DebugRun(std::string_view name) override;
  std::string ScriptFolder() const override;
  std::string ScriptPattern() const override;
  void Watch(std::string_view folder, std::string_view pattern,
             std::function<void(std::string_view file)> changed) override;

 private:
  struct Watcher {
    FileWatch Watch;
    std::function<void(std::string_view file)> Changed;
  };

  bool RunFile(const std::string& key);

  FileSystem& Files;
  platform::Variables& Variables;
  platform::Log& Log;
  std::map<std::string, std::function<void()>> Bodies;
  /// The files that are being run, so that one which runs itself comes to an end.
  std::vector<std::string> Running;
  std::vector<Watcher> Watchers;
};

}  // namespace host
