/*
 * Joins the mounted volumes, the loaded bundles and the player's typed files behind one interface.
 * Mounting feeds the index, which Find, List and Read then consult, while Read looks into mounted
 * bundles first. Typed files bypass the index and go through PlayerFiles. Bundles are filled
 * later, from the call queue, so the queue must not deliver such a call after this object is gone.
 */
#include "host/system/FileSystem.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <utility>

#include "host/system/CallQueue.h"
#include "host/system/Names.h"
#include "host/system/Paths.h"
#include "host/system/PlayerFiles.h"
#include "host/system/TypedFile.h"
#include "platform/Log.h"

namespace host {
namespace {

constexpr const char* LayoutFolder = "Menu";
constexpr const char* SoundFolder = "Audio";

/// The name as it is, then its stem with each ending.
std::vector<std::string> WithEndings(std::string_view name, std::initializer_list<std::string_view> endings) {
  const std::string folded = FoldedPath(name);
  std::vector<std::string> names = {folded};
  for (const auto ending : endings) {
    names.push_back(std::string(WithoutEnding(folded)).append(ending));
  }
  return names;
}

std::vector<std::string> SoundNames(std::string_view name) { return WithEndings(name, {".wav", ".ogg"}); }

}  // namespace

// Owned by the PendingBundle that the caller holds; the file system keeps weak references, so
// dropping the load also takes its contents out of Read.
struct FileSystem::Bundle {
  /// By folded path.
  std::map<std::string, std::string> Contents;
  // Stays false after loading until Mount is called, so loaded contents do not show by themselves.
  bool Mounted = false;
};

class FileSystem::PendingBundle : public platform::BundleLoad {
 public:
  void Mount() override { Files->Mounted = true; }
  void Unmount() override { Files->Mounted = false; }

  const std::shared_ptr<Bundle> Files = std::make_shared<Bundle>();
};

FileSystem::FileSystem(PlayerFiles& player, platform::Log& log, CallQueue& calls, std::uint32_t seed)
    : Player(player), Log(log), Calls(calls), PickSeed(seed) {}

bool FileSystem::Mount(std::unique_ptr<Volume> volume, std::string_view nativePath) {
  // An opener gives null if it cannot open the path; MountDevice passes null on purpose to refuse
  // a folder with the same message.
  if (!volume) {
    Log.Print(fmt::format("Nothing to mount at {}", nativePath));
    return false;
  }
  Index.Add(std::move(volume));
  return true;
}

bool FileSystem::MountFolder(std::string_view nativePath) {
  const bool mounted = Mount(OpenFolderVolume(std::string(nativePath)), nativePath);
  if (mounted) {
    // Zip files are not recorded here, so a watch built on Folders looks at native folders alone.
    NativeFolders.emplace_back(nativePath);
  }
  return mounted;
}

bool FileSystem::MountZip(std::string_view nativePath) {
  return Mount(OpenZipVolume(std::string(nativePath)), nativePath);
}

bool FileSystem::MountDevice(std::string_view device, std::string_view folder) {
  // Cuts at the colon: `save:` becomes `save`. Without a colon, find gives npos and the whole name
  // is used.
  const auto root = Player.NativePath(device.substr(0, device.find(':')));
  // Any `..` is refused, even inside a longer name, so that the folder cannot climb out of the
  // device's root.
  if (!root || folder.find("..") != std::string_view::npos) {
    return Mount(nullptr, fmt::format("{}{}", device, folder));
  }
  std::string below(folder);
  std::ranges::replace(below, '\\', '/');
  return MountFolder(fmt::format("{}/{}", *root, below));
}

std::optional<std::string> FileSystem::RandomSoundFile(std::string_view pattern) {
  std::vector<std::string> files;
  for (const auto& name : SoundNames(pattern)) {
    for (const auto& place : {name, fmt::format("{}/{}", SoundFolder, name)}) {
      // The first place with a match supplies all candidates. For `hit*` the order is `hit*`,
      // `Audio/hit*`, `hit*.wav`, `Audio/hit*.wav`, then the same two for `.ogg`.
      if (files.empty()) {
        files = Index.List(place);
      }
    }
  }
  if (files.empty()) {
    // Find also searches the subfolders of the sound folder for a bare name, which the listing
    // above does not.
    auto file = Find(Kind::Sound, pattern);
    if (!file) {
      ReportMissing("sound", pattern);
    }
    return file;
  }
  // The result becomes the next seed, so one starting seed gives a repeatable series of picks.
  // Seed 1 gives 48271, which among 4 files picks index 3.
  PickSeed = std::minstd_rand(PickSeed)();
  return files[PickSeed % files.size()];
}

std::unique_ptr<platform::BundleLoad> FileSystem::LoadBundle(std::string_view path,
                                                             std::function<void()> loaded) {
  auto load = std::make_unique<PendingBundle>();
  // The queued call holds a weak reference, so a load that is dropped before delivery is neither
  // filled nor reported as loaded.
  const std::weak_ptr<Bundle> pending = load->Files;
  std::erase_if(Bundles, [](const auto& bundle) { return bundle.expired(); });
  Bundles.push_back(pending);
  Calls.Post([this, pending, path = std::string(path), loaded = std::move(loaded)] {
    // Holding the bundle here keeps it alive even if `loaded` destroys the load.
    const auto bundle = pending.lock();
    if (!bundle) {
      return;
    }
    for (const auto& file : Index.List(fmt::format("{}*", FolderOf(FoldedPath(path))))) {
      if (auto content = Index.Read(file)) {
        bundle->Contents.emplace(FoldedPath(file), std::move(*content));
      }
    }
    if (bundle->Contents.empty()) {
      ReportMissing("bundle", path);
    }
    // Called for an empty bundle too, so that whoever waits for the load goes on.
    loaded();
  });
  return load;
}

platform::OpenedFile FileSystem::OpenTyped(std::string_view name) {
  using State = platform::OpenedFile::State;
  const auto content = Player.Read(name);
  if (content.Status != PlayerFiles::Content::State::Ok) {
    // A missing file is told apart from one that exists but cannot be read; content that does not
    // decode becomes Damaged below.
    return {content.Status == PlayerFiles::Content::State::Missing ? State::Missing : State::Unreadable};
  }
  auto reader = DecodeTypedFile(content.Bytes);
  // Braces evaluate from left to right, so the state is chosen before the reader is moved from.
  return {reader ? State::Ok : State::Damaged, std::move(reader)};
}

bool FileSystem::WriteTyped(std::string_view name, const std::function<void(platform::TypedWriter&)>& write) {
  // The content is encoded completely before Replace is called.
  const auto failure = Player.Replace(name, EncodeTypedFile(write));
  if (failure) {
    Log.Print(fmt::format("^1Cannot write {}: {}", name, *failure));
  }
  return !failure;
}

std::optional<std::string> FileSystem::SetAside(std::string_view name) { return Player.SetAside(name); }

std::optional<std::string> FileSystem::Read(std::string_view path) const {
  // Of two mounted bundles with the same file, the one requested first wins. Their contents are
  // copies from the time of loading and hide later changes in the index.
  for (const auto& held : Bundles) {
    if (const auto bundle = held.lock(); bundle && bundle->Mounted) {
      if (const auto found = bundle->Contents.find(FoldedPath(path)); found != bundle->Contents.end()) {
        return found->second;
      }
    }
  }
  return Index.Read(path);
}

std::optional<std::string> FileSystem::Find(Kind kind, std::string_view name) const {
  switch (kind) {
    case Kind::Layout:
      return Index.Search(std::array{std::string(LayoutFolder)}, WithEndings(name, {".rvmenu"}));
    case Kind::Texture:
      // `logo.RVT` is tried as `logo.rvt`, then `logo.svg`, then `logo.png`, each as a path itself
      // and in the texture folders, before any subfolder is searched.
      return Index.Search(TextureDirs, WithEndings(name, {".svg", ".png"}));
    case Kind::Sound:
      return Index.Search(std::array{std::string(SoundFolder)}, SoundNames(name));
    case Kind::Shader:
      break;
  }
  return Index.Search(ShaderDirs, WithEndings(name, {}));
}

void FileSystem::ReportMissing(std::string_view what, std::string_view name) {
  std::string entry = fmt::format("{} {}", what, name);
  // Compared with its kind and exact case, so one name may appear once as a sound and again as a
  // picture.
  if (std::ranges::find(MissingAssets, entry) == MissingAssets.end()) {
    MissingAssets.push_back(entry);
    Log.Print("^1Missing " + entry);
  }
}

}  // namespace host
