/*
 * Picks the data folders from where the program runs, falling back on those of the two build-time
 * folders that exist.
 */
#include "host/system/DataFolders.h"

#include <filesystem>

namespace host {

namespace fs = std::filesystem;

std::vector<std::string> DataFolders() {
  std::error_code error;
  // /usr/bin/game gives the prefix /usr, so /usr/share/hurlbolt is tried.
  const auto prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
  if (const auto installed = prefix / "share/hurlbolt"; fs::is_directory(installed / "Menu", error)) {
    return {installed};
  }
  std::vector<std::string> folders = {SourceDataFolder(), GeneratedDataFolder()};
  std::erase_if(folders, [&error](const std::string& folder) { return !fs::is_directory(folder, error); });
  return folders;
}

}  // namespace host
