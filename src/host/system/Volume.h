#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

/// One mounted place. Its paths are relative to its root, in their true case, with `/` between the folders.
class Volume {
 public:
  virtual ~Volume() = default;

  [[nodiscard]] virtual std::vector<std::string> Files() const = 0;
  [[nodiscard]] virtual std::optional<std::string> Read(const std::string& path) const = 0;
};

/// Each gives null when there is no such folder or no readable package. Symbolic links inside are left out.
std::unique_ptr<Volume> OpenFolderVolume(const std::string& nativePath);
std::unique_ptr<Volume> OpenZipVolume(const std::string& nativePath);

}  // namespace host
