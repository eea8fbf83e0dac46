/*
 * Maps folded paths to a volume and the path's true case, and answers lookups, reads and searches
 * from that map. Scan fills it volume by volume, and the sorted keys let List and Search walk just
 * the stretch that shares a folder's prefix. Entries point into the volumes that the index owns.
 */
#include "host/system/FileIndex.h"

#include <fmt/core.h>

#include <utility>

#include "host/system/Names.h"
#include "host/system/Paths.h"

namespace host {

void FileIndex::Add(std::unique_ptr<Volume> volume) {
  Scan(*volume);
  Volumes.push_back(std::move(volume));
}

void FileIndex::Rescan() {
  // Scanning again in the order of mounting keeps the precedence of the volumes.
  Entries.clear();
  for (const auto& volume : Volumes) {
    Scan(*volume);
  }
}

void FileIndex::Scan(const Volume& volume) {
  for (const auto& path : volume.Files()) {
    // Leaves an existing entry alone, which is how the earlier volume wins.
    Entries.try_emplace(FoldedPath(path), Entry{&volume, path});
  }
}

std::optional<std::string> FileIndex::Resolve(std::string_view path) const {
  const auto found = Entries.find(FoldedPath(path));
  return found == Entries.end() ? std::nullopt : std::optional(found->second.Path);
}

std::optional<std::string> FileIndex::Read(std::string_view path) const {
  const auto found = Entries.find(FoldedPath(path));
  return found == Entries.end() ? std::nullopt : found->second.Source->Read(found->second.Path);
}

std::vector<std::string> FileIndex::List(std::string_view pattern) const {
  const std::string folded = FoldedPath(pattern);
  const auto folder = FolderOf(folded);
  std::vector<std::string> paths;
  for (auto at = Entries.lower_bound(folder); at != Entries.end() && at->first.starts_with(folder); ++at) {
    if (FolderOf(at->first) == folder && Matches(FileNameOf(folded), FileNameOf(at->first))) {
      paths.push_back(at->second.Path);
    }
  }
  return paths;
}

std::optional<std::string> FileIndex::Search(std::span<const std::string> folders,
                                             std::span<const std::string> names) const {
  // Names go before folders: the first name is tried in all folders before the second name is
  // tried at all.
  for (const auto& name : names) {
    if (auto path = Resolve(name)) {
      return path;
    }
    for (const auto& folder : folders) {
      if (auto path = Resolve(fmt::format("{}/{}", folder, name))) {
        return path;
      }
    }
  }
  for (const auto& name : names) {
    const std::string fileName = FoldedPath(name);
    for (const auto& folder : folders) {
      // The slash keeps `menu` from also taking in `menu2/a.svg`.
      const std::string below = FoldedPath(folder) + "/";
      for (auto at = Entries.lower_bound(below); at != Entries.end() && at->first.starts_with(below); ++at) {
        // A name with a slash cannot equal a bare file name, so this pass finds bare names only.
        if (FileNameOf(at->first) == fileName) {
          return at->second.Path;
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace host
