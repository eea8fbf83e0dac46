#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/system/Volume.h"

namespace host {

/// The files of all mounted volumes under names that ignore case; of two with one path, the earlier volume's.
/// Only indexed files can be read, so no path leaves the volumes.
class FileIndex {
 public:
  void Add(std::unique_ptr<Volume> volume);
  /// Takes in the files that have come or gone since their volume was added.
  void Rescan();

  /// The path in its true case.
  [[nodiscard]] std::optional<std::string> Resolve(std::string_view path) const;
  [[nodiscard]] std::optional<std::string> Read(std::string_view path) const;
  /// The paths, sorted, that match a pattern with `*` in its last component.
  [[nodiscard]] std::vector<std::string> List(std::string_view pattern) const;
  /// The first of `names` that is a path itself, lies in one of `folders` or, being a bare name, anywhere
  /// below one of them.
  [[nodiscard]] std::optional<std::string> Search(std::span<const std::string> folders,
                                                  std::span<const std::string> names) const;

 private:
  struct Entry {
    const Volume* Source;
    std::string Path;
  };

  void Scan(const Volume& volume);

  std::vector<std::unique_ptr<Volume>> Volumes;
  /// By folded path.
  std::map<std::string, Entry, std::less<>> Entries;
};

}  // namespace host
