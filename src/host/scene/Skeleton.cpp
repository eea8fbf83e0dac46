/*
 * Looks bones up by name and turns a pose, such as the seated one built here, into world matrices,
 * with the arrays indexed in the order of `Skeleton`.
 */
#include "host/scene/Skeleton.h"

#include <glm/ext/matrix_transform.hpp>

#include "host/scene/Attributes.h"
#include "host/scene/Placements.h"
#include "host/system/Names.h"

namespace host {

std::optional<std::size_t> FindBone(std::string_view name) {
  const std::string folded = Folded(name);
  for (std::size_t index = 0; index < BoneCount; ++index) {
    if (Folded(Skeleton[index].Name) == folded) {
      return index;
    }
  }
  return std::nullopt;
}

BoneMatrices PlaceBones(const Pose& pose, const glm::mat4& placement) {
  BoneMatrices bones;
  for (std::size_t index = 0; index < BoneCount; ++index) {
    const Bone& bone = Skeleton[index];
    // Parents come before their children, so their matrices are ready here; the difference of two
    // stance joints is the step in the parent's own space.
    const glm::mat4 joint =
        bone.Parent < 0 ? glm::translate(placement, bone.Joint + pose.Offset)
                        : glm::translate(bones[bone.Parent], bone.Joint - Skeleton[bone.Parent].Joint);
    bones[index] = joint * RotationFromDegrees(pose.Angles[index]);
  }
  return bones;
}

Pose SeatedPose() {
  constexpr glm::vec3 butt(-10, 0, 0), chest(6, 0, 0), head(2, 0, 0);
  constexpr glm::vec3 leftShoulder(-52, -16, 0), rightShoulder(-52, 16, 0), elbow(-38, 0, 0);
  // Turns add up down a limb: -10, -88 and 24 leave the shin at -74 degrees about x.
  constexpr glm::vec3 hip(-88, 0, 0), knee(24, 0, 0);
  return {.Angles = {butt, chest, head, leftShoulder, elbow, rightShoulder, elbow, hip, knee, hip, knee},
          .Offset = -Skeleton.front().Joint};
}

}  // namespace host
