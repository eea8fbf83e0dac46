#include <fcntl.h>
#include <fmt/core.h>
#include <physfs.h>
#include <unistd.h>

#include <utility>

#include "host/system/Volume.h"

namespace host {
namespace {

// The size of an entry is the package's own claim, so it must not decide how much memory is taken.
constexpr PHYSFS_sint64 MaxEntrySize = 256 << 20;

/// PhysicsFS has one search path for the whole process and knows a package by its name. Each volume therefore
/// opens the file itself and mounts it under, and at, the name of its own descriptor, which no other can
/// have.
class ZipVolume : public Volume {
 public:
  explicit ZipVolume(int descriptor)
      : Descriptor(descriptor), Name(fmt::format("/proc/self/fd/{}", descriptor)) {}

  ~ZipVolume() override {
    if (PHYSFS_isInit()) {
      PHYSFS_unmount(Name.c_str());
      char** others = PHYSFS_getSearchPath();
      const bool last = others && !others[0];
      PHYSFS_freeList(others);
      if (last) {
        PHYSFS_deinit();
      }
    }
    close(Descriptor);
  }

  bool Mount() {
    return (PHYSFS_isInit() || PHYSFS_init(nullptr)) && PHYSFS_mount(Name.c_str(), Name.c_str(), 1);
  }

  std::vector<std::string> Files() const override {
    std::vector<std::string> files;
    std::vector<std::string> folders = {""};
    while (!folders.empty()) {
      const std::string folder = std::move(folders.back());
      folders.pop_back();
      char** names = PHYSFS_enumerateFiles(Mounted(folder).c_str());
      for (char** name = names; name && *name; ++name) {
        const std::string path = folder + *name;
        PHYSFS_Stat status;
        if (!PHYSFS_stat(Mounted(path).c_str(), &status)) {
          continue;
        }
        if (status.filetype == PHYSFS_FILETYPE_DIRECTORY) {
          folders.push_back(path + "/");
        } else if (status.filetype == PHYSFS_FILETYPE_REGULAR) {
          files.push_back(path);
        }
      }
      PHYSFS_freeList(names);
    }
    return files;
  }

  std::optional<std::string> Read(const std::string& path) const override {
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(Mounted(path).c_str()),
                                                                     &PHYSFS_close);
    const auto size = file ? PHYSFS_fileLength(file.get()) : -1;
    if (size < 0 || size > MaxEntrySize) {
      return std::nullopt;
    }
    std::string content(size, '\0');
    if (PHYSFS_readBytes(file.get(), content.data(), size) != size) {
      return std::nullopt;
    }
    return content;
  }

 private:
  std::string Mounted(const std::string& path) const { return Name + "/" + path; }

  int Descriptor;
  std::string Name;
};

}  // namespace

std::unique_ptr<Volume> OpenZipVolume(const std::string& nativePath) {
  const int descriptor = open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    return nullptr;
  }
  auto volume = std::make_unique<ZipVolume>(descriptor);
  return volume->Mount() ? std::move(volume) : nullptr;
}

}  // namespace host
