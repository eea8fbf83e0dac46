/*
 * Loads models, animations, effects and meshes on first use and hands out the stored copy after
 * that. Each getter builds a key from the folded path, plus the paint, outfit or variant if there
 * is one, and gives Cached a function that reads the file. The folded form serves only as the key;
 * files are opened by the path as given.
 */
#include "host/scene/ModelLibrary.h"

#include <fmt/core.h>

#include "host/scene/ShapeReader.h"
#include "host/system/Assets.h"
#include "host/system/Names.h"
#include "host/system/Xml.h"

namespace host {
namespace {

template <class Map, class Load>
const typename Map::mapped_type& Cached(Map& map, const typename Map::key_type& key, Load load) {
  const auto found = map.find(key);
  // The load runs before anything is stored, so if it throws, the map is unchanged and the next
  // call tries again.
  return found != map.end() ? found->second : map.emplace(key, load()).first->second;
}

/// Names come from the console and from lobbies too; without their folders they cannot lead elsewhere.
std::string_view LastComponent(std::string_view path) { return path.substr(path.find_last_of("/\\") + 1); }

}  // namespace

const CarModel& ModelLibrary::GetCar(std::string_view name, int paint) {
  const auto path = fmt::format("Vehicles/{}/Model.xml", LastComponent(name));
  // The key holds the paint as asked for, so a paint that the car lacks is stored under its own
  // number.
  return Cached(Cars, {Folded(path), paint}, [&] { return ReadCarModel(Data, path, paint); });
}

const DriverModel& ModelLibrary::GetDriver(std::string_view name, int outfit) {
  const auto path = fmt::format("Characters/{}/Model.xml", LastComponent(name));
  return Cached(Drivers, {Folded(path), outfit}, [&] { return ReadDriverModel(Data, path, outfit); });
}

const DriverAnimation& ModelLibrary::GetAnimation(std::string_view path) {
  return Cached(Animations, FoldedPath(path), [&] {
    const auto found =
        Data.Exists(path) ? std::string(path) : fmt::format("Characters/Shared/{}", LastComponent(path));
    return DriverAnimation(*OpenDataFile(Data, found));
  });
}

const Effect& ModelLibrary::GetEffect(std::string_view path) {
  return Cached(Effects, FoldedPath(path),
                [&] { return ReadEffect(*OpenDataFile(Data, std::string(path))); });
}

const MeshPtr& ModelLibrary::GetMesh(std::string_view path, int variant) {
  return Cached(Meshes, {FoldedPath(path), variant}, [&] {
    Shapes shapes;
    // The variant goes to ReadModel as it is, while cars and drivers add 1 to theirs.
    ShapeReader(Data).ReadModel(std::string(path), variant, shapes);
    return BuildMesh(shapes);
  });
}

}  // namespace host
