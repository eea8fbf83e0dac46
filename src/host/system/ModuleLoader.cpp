/*
 * Runs modules by name, either as functions registered with Define or as script files of settings
 * and `run` lines. All names pass through KeyOf, so different spellings meet in one key, and a
 * defined module hides a script of the same name. Scripts can run further modules through Run, and
 * Running holds the scripts in progress to stop cycles. Watches report changed files when
 * PollWatches is called.
 */
#include "host/system/ModuleLoader.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "host/system/FileSystem.h"
#include "host/system/Names.h"
#include "host/system/SettingsText.h"
#include "platform/Log.h"
#include "platform/Variables.h"

namespace host {
namespace {

constexpr std::string_view Folder = "Scripts\\";
constexpr std::string_view Ending = ".cfg";
constexpr std::string_view RunWord = "run ";

/// The folded name without the script folder and the file ending.
std::string KeyOf(std::string_view name) {
  // `Scripts\Init.CFG` and `init` both give `init`.
  std::string key = FoldedPath(name);
  if (key.starts_with(FoldedPath(Folder))) {
    // Folding must keep the length here, as the size is that of the unfolded folder.
    key.erase(0, Folder.size());
  }
  if (key.ends_with(Ending)) {
    key.resize(key.size() - Ending.size());
  }
  return key;
}

}  // namespace

void ModuleLoader::Define(std::string_view name, std::function<void()> body) {
  Bodies[KeyOf(name)] = std::move(body);
}

bool ModuleLoader::Run(std::string_view name) {
  const std::string key = KeyOf(name);
  const auto defined = Bodies.find(key);
  if (defined == Bodies.end()) {
    // False means that there is no such script or that it is already running.
    return RunFile(key);
  }
  // A copy, since a module may define itself anew.
  const auto body = defined->second;
  body();
  return true;
}

bool ModuleLoader::DebugRun(std::string_view name) {
  Log.Print(fmt::format("^2Running {}", name));
  const bool found = Run(name);
  if (!found) {
    Log.Print(fmt::format("^1There is no module {}", name));
  }
  return found;
}

bool ModuleLoader::RunFile(const std::string& key) {
  const std::string path = fmt::format("{}{}{}", Folder, key, Ending);
  const auto text = Files.Read(path);
  // If `a` runs `b` and `b` runs `a`, the second `a` is refused here and the line in `b` is
  // logged.
  if (!text || std::ranges::count(Running, key) > 0) {
    return false;
  }
  Running.push_back(key);
  for (const auto& line : ContentLines(*text)) {
    if (const auto setting = SplitSetting(line.Text)) {
      Variables.Set(setting->Name, Unquoted(setting->Value));
    } else if (!line.Text.starts_with(RunWord) || !Run(Trimmed(line.Text.substr(RunWord.size())))) {
      // A bad line is logged and the rest of the script still runs; RunFile gives true regardless.
      Log.Print(fmt::format("^1{}:{}: neither a setting nor a module that can be run", path, line.Number));
    }
  }
  // Taken off at the end, so the same script can run again later, even twice in one parent.
  Running.pop_back();
  return true;
}

std::string ModuleLoader::ScriptFolder() const { return std::string(Folder); }

std::string ModuleLoader::ScriptPattern() const { return fmt::format("*{}", Ending); }

void ModuleLoader::Watch(std::string_view folder, std::string_view pattern,
                         std::function<void(std::string_view file)> changed) {
  // The watch builds its own list from the folders mounted now; those mounted later are not
  // covered.
  Watchers.push_back({FileWatch(Files.Folders(), folder, pattern), std::move(changed)});
}

void ModuleLoader::PollWatches() {
  // By index and on a copy of the callback, since it may add a watch.
  for (std::size_t index = 0; index < Watchers.size(); ++index) {
    const auto changes = Watchers[index].Watch.Changes();
    if (changes.empty()) {
      continue;
    }
    // Comes before the callbacks, so that they can find and read files that are new to the index.
    Files.CreateFileCache();
    const auto changed = Watchers[index].Changed;
    for (const auto& file : changes) {
      changed(file);
    }
  }
}

}  // namespace host
