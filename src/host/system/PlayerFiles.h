#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

/// The folder of the player's own files. A name is a bare file name, whose case is ignored.
class PlayerFiles {
 public:
  struct Content {
    enum class State { Ok, Missing, Unreadable };

    State Status = State::Missing;
    std::string Bytes;
  };

  /// Makes the folder when it is not there yet, and clears away half-written files.
  explicit PlayerFiles(std::string folder);

  /// "$XDG_DATA_HOME/hurlbolt", by default "~/.local/share/hurlbolt".
  [[nodiscard]] static std::string DefaultFolder();

  [[nodiscard]] const std::string& Folder() const { return Root; }
  /// Where the file is or would be; nothing for a name that would leave the folder.
  [[nodiscard]] std::optional<std::string> NativePath(std::string_view name) const;

  [[nodiscard]] Content Read(std::string_view name) const;
  /// Replaces the file whole or not at all, even across a power cut. Gives the reason when it fails.
  [[nodiscard]] std::optional<std::string> Replace(std::string_view name, std::string_view bytes);
  /// Renames the file to a name that overwrites nothing, and gives that name.
  std::optional<std::string> SetAside(std::string_view name);

 private:
  std::string Root;
};

}  // namespace host
