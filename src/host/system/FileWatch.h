#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Finds the files below a data folder that have been written since the last look.
class FileWatch {
 public:
  /// Watches `folder` in each of the native folders `roots`.
  FileWatch(const std::vector<std::string>& roots, std::string_view folder, std::string_view pattern);

  /// The paths, relative to the watched folder, of the matching files that are new or changed.
  std::vector<std::string> Changes();

 private:
  struct Stamp {
    std::int64_t Time = 0;
    std::uintmax_t Size = 0;

    bool operator==(const Stamp&) const = default;
  };

  /// Each ends with a slash.
  std::vector<std::string> NativeFolders;
  std::string Pattern;
  /// By native path.
  std::map<std::string, Stamp> Stamps;
};

}  // namespace host
