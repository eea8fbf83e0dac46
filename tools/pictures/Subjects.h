#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pictures/Studio.h"

namespace host {
class Assets;
class ModelLibrary;
struct CarModel;
struct DriverModel;
struct Level;
struct Pose;
}  // namespace host

namespace pictures {

/// Angles for `Shot::Frame`.
inline constexpr glm::vec2 CarAngles{-42, 17};
inline constexpr glm::vec2 DriverAngles{18, 7};

[[nodiscard]] std::vector<std::string> CarNames(const host::Assets& assets);
[[nodiscard]] std::vector<std::string> DriverNames(const host::Assets& assets);
[[nodiscard]] std::vector<std::string> StuntNames(const host::Assets& assets);

/// An empty shot with a long lens and no background.
[[nodiscard]] Shot CutOut(glm::ivec2 size);
/// Frames a cut-out and lights it from over the camera's shoulder.
void Present(Shot& shot, glm::vec2 angles);

/// `driver` may be null.
void AddCar(host::Scene& scene, const host::CarModel& car, const host::DriverModel* driver,
            const glm::mat4& placement);
[[nodiscard]] Shot CarShot(const host::CarModel& car, const host::DriverModel* driver, glm::ivec2 size,
                           glm::vec2 angles = CarAngles);
[[nodiscard]] Shot DriverShot(const host::DriverModel& driver, const host::Pose& pose, glm::ivec2 size,
                              glm::vec2 angles = DriverAngles);
/// From the hips up.
[[nodiscard]] Shot Portrait(const host::DriverModel& driver, const host::Pose& pose, glm::ivec2 size);

/// A pose in Characters/Shared, such as "Wave".
[[nodiscard]] host::Pose NamedPose(host::ModelLibrary& models, std::string_view name, float seconds = 0);

/// The level as it stands before GO, from its picture camera.
[[nodiscard]] Shot LevelShot(const host::Level& level, host::ModelLibrary& models, glm::ivec2 size);
/// Aims a shot of a level, with shadows around what it looks at.
void LookAt(Shot& shot, const glm::vec3& from, const glm::vec3& to, float fieldOfView);

}  // namespace pictures
