/*
 * Detects written files by comparing the time and size of each match with the stamps of the
 * previous look. Changes does both the comparing and the recording, so a change is reported once.
 * Files that vanish are not reported.
 */
#include "host/system/FileWatch.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "host/system/Names.h"
#include "host/system/Paths.h"

namespace host {

namespace fs = std::filesystem;

FileWatch::FileWatch(const std::vector<std::string>& roots, std::string_view folder, std::string_view pattern)
    : Pattern(Folded(pattern)) {
  std::string below(folder);
  std::ranges::replace(below, '\\', '/');
  for (const auto& root : roots) {
    NativeFolders.push_back(fs::path(root) / below / "");
  }
  // Records the files that are there already; the result is dropped so that the first real look
  // does not report them all.
  Changes();
}

std::vector<std::string> FileWatch::Changes() {
  std::vector<std::string> changed;
  for (const auto& folder : NativeFolders) {
    std::error_code error;
    // With an error code, a missing folder gives the end iterator instead of throwing.
    fs::recursive_directory_iterator entry(folder, error);
    for (; entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      const std::string& path = entry->path().native();
      if (!Matches(Pattern, Folded(FileNameOf(path)))) {
        continue;
      }
      const Stamp stamp = {entry->last_write_time(error).time_since_epoch().count(), entry->file_size(error)};
      // A path not seen before starts with a zero stamp, which differs from that of an ordinary
      // file, so it counts as changed.
      if (std::exchange(Stamps[path], stamp) != stamp) {
        changed.push_back(path.substr(folder.size()));
      }
    }
  }
  return changed;
}

}  // namespace host
