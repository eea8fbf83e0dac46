#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

/// The whole content of a regular file of the machine's own file system.
std::optional<std::string> ReadNativeFile(const std::string& path);

/// Writes a file and the folders that lead to it. Not atomic: the player's files go through `PlayerFiles`.
[[nodiscard]] bool WriteNativeFile(const std::string& path, std::string_view bytes);

/// A new, empty folder that is removed with all it holds when this object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  [[nodiscard]] const std::string& Path() const { return Root; }

 private:
  std::string Root;
};

}  // namespace host
