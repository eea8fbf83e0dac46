#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TypedFile.h"

namespace platform {

struct OpenedFile {
  enum class State {
    Ok,
    Missing,
    /// The file exists but could not be read; its content may be fine.
    Unreadable,
    /// The file is cut short, fails its checksum or is no typed file.
    Damaged,
  };

  State Status = State::Missing;
  /// Set when the status is `Ok`.
  std::unique_ptr<TypedReader> Reader;
};

/// A bundle of files on its way into memory. Destroying it cancels the load and its callback.
class BundleLoad {
 public:
  virtual ~BundleLoad() = default;

  /// Makes the loaded files part of the file system, and takes them out again.
  virtual void Mount() = 0;
  virtual void Unmount() = 0;
};

/// The mounted data folders and the player's own files. Paths ignore case, and `\` and `/` are the same.
class Files {
 public:
  virtual ~Files() = default;

  /// Each adds a place in which data is searched; false, with a log line, when it is not there.
  virtual bool MountFolder(std::string_view nativePath) = 0;
  virtual bool MountZip(std::string_view nativePath) = 0;
  /// Mounts a folder of a named device such as "SDMC:".
  virtual bool MountDevice(std::string_view device, std::string_view folder) = 0;

  /// The folders in which bare names are searched.
  virtual void SetTextureDirs(const std::vector<std::string>& folders) = 0;
  virtual void SetShaderDirs(const std::vector<std::string>& folders) = 0;
  /// Indexes the mounted files, so that later look-ups need not search.
  virtual void CreateFileCache() = 0;

  /// One of the sound files that match a name or a pattern with `*`, picked at random.
  virtual std::optional<std::string> RandomSoundFile(std::string_view pattern) = 0;

  /// Starts loading a bundle; `loaded` runs in a later frame and may destroy the load.
  [[nodiscard]] virtual std::unique_ptr<BundleLoad> LoadBundle(std::string_view path,
                                                               std::function<void()> loaded) = 0;

  /// Opens one of the player's files.
  virtual OpenedFile OpenTyped(std::string_view name) = 0;
  /// Replaces one of the player's files, atomically, by what `write` produces. On failure the old file
  /// stays, the reason is logged and the result is false.
  [[nodiscard]] virtual bool WriteTyped(std::string_view name,
                                        const std::function<void(TypedWriter&)>& write) = 0;
  /// Renames one of the player's files to a name that overwrites nothing, and gives that name.
  virtual std::optional<std::string> SetAside(std::string_view name) = 0;
};

}  // namespace platform
