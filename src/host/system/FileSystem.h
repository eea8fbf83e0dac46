#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/system/Assets.h"
#include "host/system/FileIndex.h"
#include "platform/Files.h"

namespace platform {
class Log;
}

namespace host {

class CallQueue;
class PlayerFiles;

/// The mounted data and the player's typed files, for the game and for the rest of the host.
class FileSystem : public platform::Files, public Assets {
 public:
  FileSystem(PlayerFiles& player, platform::Log& log, CallQueue& calls, std::uint32_t seed);

  /// The mounted native folders, in the order in which they are searched.
  [[nodiscard]] const std::vector<std::string>& Folders() const { return NativeFolders; }

  bool MountFolder(std::string_view nativePath) override;
  bool MountZip(std::string_view nativePath) override;
  /// A device is the folder of its name, without the colon, among the player's files.
  bool MountDevice(std::string_view device, std::string_view folder) override;
  void SetTextureDirs(const std::vector<std::string>& folders) override { TextureDirs = folders; }
  void SetShaderDirs(const std::vector<std::string>& folders) override { ShaderDirs = folders; }
  void CreateFileCache() override { Index.Rescan(); }
  std::optional<std::string> RandomSoundFile(std::string_view pattern) override;
  /// A bundle stands for the files of its folder.
  std::unique_ptr<platform::BundleLoad> LoadBundle(std::string_view path,
                                                   std::function<void()> loaded) override;
  platform::OpenedFile OpenTyped(std::string_view name) override;
  bool WriteTyped(std::string_view name, const std::function<void(platform::TypedWriter&)>& write) override;
  std::optional<std::string> SetAside(std::string_view name) override;

  bool Exists(std::string_view path) const override { return Index.Resolve(path).has_value(); }
  std::optional<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List(std::string_view pattern) const override { return Index.List(pattern); }
  std::optional<std::string> Find(Kind kind, std::string_view name) const override;
  void ReportMissing(std::string_view what, std::string_view name) override;
  const std::vector<std::string>& Missing() const override { return MissingAssets; }

 private:
  struct Bundle;
  class PendingBundle;

  bool Mount(std::unique_ptr<Volume> volume, std::string_view nativePath);

  PlayerFiles& Player;
  platform::Log& Log;
  CallQueue& Calls;
  FileIndex Index;
  std::vector<std::string> NativeFolders;
  std::vector<std::string> TextureDirs = {"Textures", "Menu/Images"};
  std::vector<std::string> ShaderDirs = {"Shaders"};
  std::vector<std::weak_ptr<Bundle>> Bundles;
  std::vector<std::string> MissingAssets;
  /// Seeds the next random pick.
  std::uint32_t PickSeed;
};

}  // namespace host
