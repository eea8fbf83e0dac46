/*
 * Builds the shots that the sheets draw and lists the names to fill them with. Cut-outs need a
 * fixed order: `CutOut` sets the lens, the subject is added, and `Present` frames and lights what
 * is there. Level shots aren't framed by their contents but take their camera from the level
 * through `LookAt`.
 */
#include "pictures/Subjects.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "host/scene/Attributes.h"
#include "host/scene/ModelLibrary.h"
#include "host/scene/Placements.h"
#include "host/system/Assets.h"
#include "host/system/DataFolders.h"
#include "host/system/Paths.h"
#include "host/world/camera/FlyOver.h"
#include "host/world/level/Coin.h"
#include "host/world/level/Level.h"

namespace pictures {
namespace {

constexpr float LongLens = 22;
constexpr float CutOutFill = 0.94F;
constexpr float ShownSteering = -18;

// Names come from the source data on disk, but one counts only if the assets have its `Model.xml`.
// A missing folder throws. The sort is needed because directories are read in no specified order.
std::vector<std::string> ModelsIn(const host::Assets& assets, std::string_view folder) {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(fmt::format("{}/{}", host::SourceDataFolder(), folder))) {
    const std::string name = entry.path().filename();
    if (assets.Exists(fmt::format("{}/{}/Model.xml", folder, name))) {
      names.push_back(name);
    }
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace

std::vector<std::string> CarNames(const host::Assets& assets) { return ModelsIn(assets, "Vehicles"); }

std::vector<std::string> DriverNames(const host::Assets& assets) { return ModelsIn(assets, "Characters"); }

std::vector<std::string> StuntNames(const host::Assets& assets) {
  auto names = assets.List("Levels/Stunt*.xml");
  for (auto& name : names) {
    // "Levels/Stunt01.xml" becomes "Stunt01", the form in which `ReadLevel` is given a level.
    name = std::string(host::FileNameOf(host::WithoutEnding(name)));
  }
  return names;
}

Shot CutOut(glm::ivec2 size) {
  Shot shot{.Size = size, .Transparent = true};
  shot.Scene.Camera.FieldOfView = LongLens;
  shot.Scene.Sky.HazeDistance = host::FarthestReach;
  shot.Scene.Sky.SkyLight = {0.70F, 0.72F, 0.78F};
  return shot;
}

void Present(Shot& shot, glm::vec2 angles) {
  shot.Frame(angles, CutOutFill);
  // The light turns with the camera, so a subject is lit alike from whichever angle: for a camera
  // at -42 degrees it comes from -70. As in `Shot::Frame`, the negative pitch stands for a place
  // 38 degrees above the level.
  shot.Scene.Sky.SunDirection = host::RotationFromDegrees({-38, angles.x - 28, 0})[2];
}

void AddCar(host::Scene& scene, const host::CarModel& car, const host::DriverModel* driver,
            const glm::mat4& placement) {
  car.AddTo(scene, placement, ShownSteering);
  if (driver != nullptr) {
    // The seat is relative to the car, so the car's placement goes on the left and is applied
    // last.
    driver->AddTo(scene, host::PlaceBones(host::SeatedPose(), placement * car.Seat));
  }
}

Shot CarShot(const host::CarModel& car, const host::DriverModel* driver, glm::ivec2 size, glm::vec2 angles) {
  Shot shot = CutOut(size);
  AddCar(shot.Scene, car, driver, glm::mat4(1));
  Present(shot, angles);
  return shot;
}

Shot DriverShot(const host::DriverModel& driver, const host::Pose& pose, glm::ivec2 size, glm::vec2 angles) {
  Shot shot = CutOut(size);
  driver.AddTo(shot.Scene, host::PlaceBones(pose, glm::mat4(1)));
  Present(shot, angles);
  return shot;
}

Shot Portrait(const host::DriverModel& driver, const host::Pose& pose, glm::ivec2 size) {
  Shot shot = CutOut(size);
  const auto bones = host::PlaceBones(pose, glm::mat4(1));
  // Only these three parts are framed, and the rest of the driver may run out of the picture. They
  // are cleared before the whole driver is added, or they would be drawn twice. Each name must be
  // one that `FindBone` knows, as its result is dereferenced directly.
  for (const auto* name : {"Butt", "Head", "RightElbow"}) {
    const std::size_t bone = *host::FindBone(name);
    shot.Scene.Instances.push_back({driver.Parts[bone], bones[bone]});
  }
  Present(shot, DriverAngles);
  shot.Scene.Instances.clear();
  driver.AddTo(shot.Scene, bones);
  return shot;
}

host::Pose NamedPose(host::ModelLibrary& models, std::string_view name, float seconds) {
  return models.GetAnimation(fmt::format("Characters/Shared/{}.RVA", name)).At(seconds);
}

Shot LevelShot(const host::Level& level, host::ModelLibrary& models, glm::ivec2 size) {
  Shot shot{.Scene = {.Sky = level.Sky,
                      .Instances = {{host::BuildMesh(level.Deck)}, {host::BuildMesh(level.Scenery)}}},
            .Size = size};
  for (const auto& piece : level.Pieces) {
    // A coin's mesh is placed by its frame, while the other bodies are already in the level's
    // coordinates and need no transform.
    if (piece.Kind == host::PieceKind::Coin) {
      shot.Scene.Instances.push_back({host::CoinMesh(models, piece), host::CoinFrame(piece)});
    } else {
      shot.Scene.Instances.push_back({host::BuildMesh(piece.Body)});
    }
  }
  const host::View view = host::PictureView(level);
  LookAt(shot, view.Position, view.Look, view.FieldOfView);
  return shot;
}

void LookAt(Shot& shot, const glm::vec3& from, const glm::vec3& to, float fieldOfView) {
  // Assigning a whole camera also puts the fields that aren't named here, such as `Near`, back to
  // their defaults.
  shot.Scene.Camera = {.Position = from, .Target = to, .FieldOfView = fieldOfView};
  shot.Scene.ShadowFocus = to;
  // A distance of 500 gives a radius of 700, while 100 would give 140 and is raised to 300.
  shot.Scene.ShadowRadius = std::max(1.4F * glm::distance(from, to), 300.0F);
}

}  // namespace pictures
