/*
 * Reads and writes whole files through the standard streams, and makes a temporary folder whose
 * lifetime is that of its object.
 */
#include "host/system/NativeFile.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace host {

namespace fs = std::filesystem;

std::optional<std::string> ReadNativeFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) {
    return std::nullopt;
  }
  std::string bytes(size, '\0');
  // A file that shrank since its size was taken makes the read come up short, which counts as
  // failure.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    return std::nullopt;
  }
  return bytes;
}

bool WriteNativeFile(const std::string& path, std::string_view bytes) {
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  // The flush must come before `good()`, or an error on bytes still in the buffer would go
  // unnoticed.
  return std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush().good();
}

TempFolder::TempFolder() : Root(fs::temp_directory_path() / "hurlbolt-XXXXXX") {
  // Fills in the six X's within `Root` itself.
  if (!::mkdtemp(Root.data())) {
    throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
  }
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(Root, ignored);
}

}  // namespace host
