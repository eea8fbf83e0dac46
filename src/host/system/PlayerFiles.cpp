/*
 * Keeps files in one folder, reached by bare names. Reading, replacing and setting aside all pass
 * the name through `NativePath` first, so a name it refuses touches no file. A replacement is
 * written in full to a temporary file in the same folder and then renamed over the target; the
 * constructor removes temporaries that an earlier run left behind. The disk is asked anew at each
 * call, as the only state kept is the folder's path.
 */
#include "host/system/PlayerFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "host/system/Names.h"
#include "host/system/NativeFile.h"

namespace host {
namespace {

namespace fs = std::filesystem;

/// In the name of a file that is to replace another once it is whole.
constexpr std::string_view UnfinishedMark = ".unfinished-";

/// Leaves the reason for a failure in `errno`.
bool WriteAndSync(int file, std::string_view bytes) {
  // `write` may take only part of the bytes, so the loop goes on with the rest. An interrupted
  // call took none and is repeated.
  while (!bytes.empty()) {
    const auto written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) {
      return false;
    }
    bytes.remove_prefix(written < 0 ? 0 : written);
  }
  return ::fsync(file) == 0;
}

// The rename is an entry in the folder, so it lasts through a power cut only once the folder is
// synced too.
void SyncFolder(const std::string& path) {
  if (const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

/// A game that was killed while it wrote leaves such a file behind.
void RemoveUnfinished(const std::string& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator();
       entry.increment(error)) {
    // The mark begins with the name's last dot, so "Config.cfg.unfinished-a1B2c3" has the
    // extension ".unfinished-a1B2c3".
    if (entry->path().extension().native().starts_with(UnfinishedMark)) {
      ::unlink(entry->path().c_str());
    }
  }
}

}  // namespace

PlayerFiles::PlayerFiles(std::string folder) : Root(std::move(folder)) {
  // Without the folder every write fails and says why, which is where the player hears of it.
  std::error_code ignored;
  fs::create_directories(Root, ignored);
  RemoveUnfinished(Root);
}

std::string PlayerFiles::DefaultFolder() {
  // A relative path in the variable is passed over, as the XDG rules ask.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
    return fmt::format("{}/hurlbolt", data);
  }
  const char* home = std::getenv("HOME");
  return fmt::format("{}/.local/share/hurlbolt", home && home[0] ? home : ".");
}

std::optional<std::string> PlayerFiles::NativePath(std::string_view name) const {
  // The length is given because the set itself holds a null character, which would otherwise end
  // it.
  constexpr std::string_view forbidden("/\\\0", 3);
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of(forbidden) != std::string_view::npos) {
    return std::nullopt;
  }
  const fs::path exact = fs::path(Root) / name;
  std::error_code error;
  // An exact match wins over one that differs in case. With neither, the name is used as it was
  // given.
  if (!fs::exists(exact, error)) {
    for (fs::directory_iterator entry(Root, error); entry != fs::directory_iterator();
         entry.increment(error)) {
      if (Folded(entry->path().filename().native()) == Folded(name)) {
        return entry->path().native();
      }
    }
  }
  return exact.native();
}

PlayerFiles::Content PlayerFiles::Read(std::string_view name) const {
  const auto path = NativePath(name);
  std::error_code error;
  // `symlink_status` does not follow links, so a link to nowhere is unreadable rather than
  // missing.
  if (!path || fs::symlink_status(*path, error).type() == fs::file_type::not_found) {
    return {};
  }
  if (auto bytes = ReadNativeFile(*path)) {
    return {Content::State::Ok, std::move(*bytes)};
  }
  return {Content::State::Unreadable};
}

std::optional<std::string> PlayerFiles::Replace(std::string_view name, std::string_view bytes) {
  const auto path = NativePath(name);
  if (!path) {
    return "not a file name";
  }
  std::string temporary = fmt::format("{}{}XXXXXX", *path, UnfinishedMark);
  const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (file < 0) {
    return std::strerror(errno);
  }
  int failure = WriteAndSync(file, bytes) ? 0 : errno;
  // `close` can report a late write error. An earlier failure keeps its own reason.
  if (::close(file) != 0 && failure == 0) {
    failure = errno;
  }
  if (failure == 0 && std::rename(temporary.c_str(), path->c_str()) != 0) {
    failure = errno;
  }
  if (failure != 0) {
    ::unlink(temporary.c_str());
    return std::strerror(failure);
  }
  SyncFolder(Root);
  return std::nullopt;
}

std::optional<std::string> PlayerFiles::SetAside(std::string_view name) {
  const auto path = NativePath(name);
  if (!path) {
    return std::nullopt;
  }
  for (int number = 1;; ++number) {
    std::string aside = fmt::format("{}.damaged-{}", name, number);
    if (Read(aside).Status == Content::State::Missing) {
      const bool renamed = std::rename(path->c_str(), NativePath(aside)->c_str()) == 0;
      return renamed ? std::optional(std::move(aside)) : std::nullopt;
    }
    // In a folder that may not be searched no name ever shows as missing, and the loop would not
    // end.
    if (::access(Root.c_str(), X_OK) != 0) {
      return std::nullopt;
    }
  }
}

}  // namespace host
