/*
 * Builds the pictures of one kind that are out of date. JobsOf lists them as names paired with
 * functions that compose the shot, and BuildMenuPictures skips those the ledger finds current. The
 * others are composed through watched assets, drawn in a shared studio and saved, and the files
 * read for them go into the ledger, which is written at the end.
 */
#include "pictures/MenuPictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "host/scene/ModelLibrary.h"
#include "host/system/Paths.h"
#include "host/system/Xml.h"
#include "host/world/level/Level.h"
#include "pictures/Composition.h"
#include "pictures/Ledger.h"
#include "pictures/Subjects.h"

namespace pictures {
namespace {

constexpr glm::ivec2 CarTileSize{300, 180};
constexpr glm::ivec2 ShopCarSize{448, 252};
constexpr glm::ivec2 ShopDriverSize{448, 252};
constexpr glm::ivec2 StuntSize{768, 432};

struct Job {
  /// Below Menu/Images, without an ending.
  std::string Picture;
  // Gets the assets only when called, so that each picture can be given a watcher of its own.
  std::function<Shot(const host::Assets&)> Compose;
};

// The function runs long after this returns, so it captures the name and size by copy.
Job CarJob(std::string_view folder, const std::string& name, glm::ivec2 size) {
  return {fmt::format("{}/{}", folder, name), [=](const host::Assets& assets) {
            return CarShot(host::ModelLibrary(assets).GetCar(name, 0), nullptr, size);
          }};
}

Job DriverJob(const std::string& name) {
  return {"Shop/Characters/" + name, [=](const host::Assets& assets) {
            host::ModelLibrary models(assets);
            return Portrait(models.GetDriver(name, 0), NamedPose(models, "Wave"), ShopDriverSize);
          }};
}

Job StuntJob(const std::string& name) {
  return {"Races/" + name, [=](const host::Assets& assets) {
            host::ModelLibrary models(assets);
            return LevelShot(host::ReadLevel(assets, name), models, StuntSize);
          }};
}

Job CompositionJob(const std::string& path) {
  // Drops the first folder and the ending: `Pictures/Shop/Packages/A.xml` becomes
  // `Shop/Packages/A`.
  return {std::string(host::WithoutEnding(path.substr(path.find('/') + 1))),
          [=](const host::Assets& assets) { return ReadComposition(assets, path); }};
}

std::vector<Job> JobsOf(const host::Assets& assets, std::string_view kind) {
  std::vector<Job> jobs;
  const auto add = [&](const std::vector<std::string>& names, const auto& makeJob) {
    std::ranges::transform(names, std::back_inserter(jobs), makeJob);
  };
  if (kind == "cars") {
    add(CarNames(assets), [](const std::string& name) { return CarJob("Cars", name, CarTileSize); });
    add(CarNames(assets), [](const std::string& name) { return CarJob("Shop/Cars", name, ShopCarSize); });
  } else if (kind == "drivers") {
    add(DriverNames(assets), DriverJob);
  } else if (kind == "stunts") {
    add(StuntNames(assets), StuntJob);
  } else if (kind == "compositions") {
    add(assets.List("Pictures/*.xml"), CompositionJob);
    add(assets.List("Pictures/Shop/Packages/*.xml"), CompositionJob);
  } else {
    throw std::runtime_error(fmt::format("there are no pictures of \"{}\"", kind));
  }
  return jobs;
}

}  // namespace

bool BuildMenuPictures(host::Assets& assets, std::string_view kind, const std::string& folder,
                       const std::string& ledgerPath) {
  Ledger ledger(ledgerPath);
  // The studio is made once for all pictures, so its reads are watched apart and added to the
  // sources of each. A change to one of these files then rebuilds them all.
  WatchedAssets shaders(assets);
  std::optional<Studio> studio;
  bool complete = true;
  for (const auto& [picture, compose] : JobsOf(assets, kind)) {
    const auto path = fmt::format("{}/Menu/Images/{}.png", folder, picture);
    // The ledger knows only the sources, so a picture that was deleted has to be looked for as
    // well.
    if (ledger.IsCurrent(picture, assets) && std::filesystem::exists(path)) {
      continue;
    }
    // Made for the first picture that needs it, so a run with nothing to build goes without a
    // studio.
    if (!studio) {
      studio.emplace(shaders);
    }
    try {
      WatchedAssets watched(assets);
      studio->Draw(compose(watched)).Save(path);
      Sources sources = watched.FilesRead();
      sources.insert(shaders.FilesRead().begin(), shaders.FilesRead().end());
      ledger.Note(picture, std::move(sources));
    } catch (const host::DataError& error) {
      // Faulty data costs only its own picture: it is not noted in the ledger, the others are
      // still built, and the result is false.
      fmt::print(stderr, "{}\n", error.what());
      complete = false;
    }
  }
  ledger.Save();
  return complete;
}

}  // namespace pictures
