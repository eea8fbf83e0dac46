/*
 * Presents a native folder as a volume: Files lists the regular files at any depth by path
 * relative to the root, and Read puts the root back in front.
 */
#include <filesystem>
#include <utility>

#include "host/system/NativeFile.h"
#include "host/system/Volume.h"

namespace host {
namespace {

namespace fs = std::filesystem;

class FolderVolume : public Volume {
 public:
  // Joining an empty name adds the slash that Files and Read both count on.
  explicit FolderVolume(const std::string& root) : Root(fs::path(root) / "") {}

  std::vector<std::string> Files() const override {
    std::vector<std::string> files;
    std::error_code error;
    fs::recursive_directory_iterator entry(Root, fs::directory_options::skip_permission_denied, error);
    for (; entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      // Links are left out since they could lead outside the folder; the iterator does not descend
      // into linked folders by default either.
      if (!entry->is_symlink(error) && entry->is_regular_file(error)) {
        // With the root `/data/`, `/data/Menu/Main.rvMenu` becomes `Menu/Main.rvMenu`.
        files.push_back(entry->path().native().substr(Root.size()));
      }
    }
    return files;
  }

  std::optional<std::string> Read(const std::string& path) const override {
    return ReadNativeFile(Root + path);
  }

 private:
  /// Ends with a slash.
  std::string Root;
};

}  // namespace

std::unique_ptr<Volume> OpenFolderVolume(const std::string& nativePath) {
  std::error_code error;
  // Null tells the caller that there is no such folder.
  return fs::is_directory(nativePath, error) ? std::make_unique<FolderVolume>(nativePath) : nullptr;
}

}  // namespace host
