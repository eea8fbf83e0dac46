#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace host {

/// A bone of the skeleton that all drivers share. Positions are those of a driver who stands on y = 0 with
/// hanging arms and faces +z; the left side is +x. A bone's own space has its origin at `Joint` and, in that
/// stance, the driver's axes.
struct Bone {
  std::string_view Name;
  /// Comes before its children; -1 for the root.
  int Parent;
  /// Where it turns on its parent.
  glm::vec3 Joint;
  /// The capsule that stands in for it in the ragdoll: the centres of its two caps, and its radius.
  glm::vec3 From;
  glm::vec3 To;
  float Radius;
  /// In kilograms.
  float Mass;
  /// How far it can turn from the stance about x, y and z, in degrees.
  glm::vec3 MinAngles;
  glm::vec3 MaxAngles;
};

inline constexpr std::size_t BoneCount = 11;

// clang-format off
inline constexpr std::array<Bone, BoneCount> Skeleton = {{
    {"Butt",         -1, {0, 7.6F, 0},      {-0.6F, 7.7F, 0},  {0.6F, 7.7F, 0},      1.5F,  14, {0, 0, 0},         {0, 0, 0}},
    {"Chest",         0, {0, 8.8F, 0},      {0, 10.4F, 0},     {0, 11.2F, 0},        2.0F,  20, {-25, -30, -20},   {45, 30, 20}},
    {"Head",          1, {0, 13.2F, 0},     {0, 15.6F, 0},     {0, 15.9F, 0},        2.3F,  7,  {-35, -55, -25},   {40, 55, 25}},
    {"LeftShoulder",  1, {3.1F, 12.1F, 0},  {3.1F, 11.9F, 0},  {3.1F, 10, 0},        0.85F, 3,  {-160, -40, -10},  {60, 40, 140}},
    {"LeftElbow",     3, {3.1F, 9.5F, 0},   {3.1F, 9, 0},      {3.1F, 6.6F, 0},      0.9F,  3,  {-135, 0, 0},      {0, 0, 0}},
    {"RightShoulder", 1, {-3.1F, 12.1F, 0}, {-3.1F, 11.9F, 0}, {-3.1F, 10, 0},       0.85F, 3,  {-160, -40, -140}, {60, 40, 10}},
    {"RightElbow",    5, {-3.1F, 9.5F, 0},  {-3.1F, 9, 0},     {-3.1F, 6.6F, 0},     0.9F,  3,  {-135, 0, 0},      {0, 0, 0}},
    {"LeftHip",       0, {1.25F, 7, 0},     {1.25F, 6.4F, 0},  {1.25F, 4.6F, 0},     1.05F, 6,  {-110, -25, -10},  {30, 25, 55}},
    {"LeftKnee",      7, {1.25F, 4, 0},     {1.25F, 3.3F, 0},  {1.25F, 1.1F, 0.3F},  1.1F,  5,  {0, 0, 0},         {135, 0, 0}},
    {"RightHip",      0, {-1.25F, 7, 0},    {-1.25F, 6.4F, 0}, {-1.25F, 4.6F, 0},    1.05F, 6,  {-110, -25, -55},  {30, 25, 10}},
    {"RightKnee",     9, {-1.25F, 4, 0},    {-1.25F, 3.3F, 0}, {-1.25F, 1.1F, 0.3F}, 1.1F,  5,  {0, 0, 0},         {135, 0, 0}},
}};
// clang-format on

/// The bone's place in `Skeleton`; names ignore case.
[[nodiscard]] std::optional<std::size_t> FindBone(std::string_view name);

/// How far each bone is turned from the stance. The default is the stance itself.
struct Pose {
  /// Degrees about x, y and z.
  std::array<glm::vec3, BoneCount> Angles{};
  /// Moves the whole driver.
  glm::vec3 Offset{0};
};

/// Each bone's own space in the world.
using BoneMatrices = std::array<glm::mat4, BoneCount>;

/// `placement` is where the driver's feet are in the stance.
[[nodiscard]] BoneMatrices PlaceBones(const Pose& pose, const glm::mat4& placement);

/// At the wheel. It puts the joint of "Butt" at the placement, which is a car's `Seat`.
[[nodiscard]] Pose SeatedPose();

}  // namespace host
