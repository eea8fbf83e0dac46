/*
 * Reads a driver as one mesh for each bone and adds those meshes to a scene by the bones'
 * matrices. The callback sends shapes inside a bone element to that bone's list, while shapes
 * outside land in `loose` and make the file fail. After reading, each list is moved to its joint
 * and built into a mesh.
 */
#include "host/scene/DriverModel.h"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

#include "host/scene/Placements.h"
#include "host/scene/Scene.h"
#include "host/scene/ShapeReader.h"
#include "host/system/Xml.h"

namespace host {
namespace {

/// The mirror image of a left limb belongs to the right one, and the other way round.
std::size_t ReadBone(const XmlFile& file, pugi::xml_node node, bool mirrored) {
  constexpr std::string_view left = "Left", right = "Right";
  std::string name = file.Required(node, "name");
  // A mirrored "LeftArm" becomes "RightArm". The second test is an else, or it would turn the name
  // straight back.
  if (mirrored && name.starts_with(left)) {
    name.replace(0, left.size(), right);
  } else if (mirrored && name.starts_with(right)) {
    name.replace(0, right.size(), left);
  }
  const auto bone = FindBone(name);
  if (!bone) {
    file.Fail(node, fmt::format("there is no bone \"{}\"", name));
  }
  return *bone;
}

}  // namespace

void DriverModel::AddTo(Scene& scene, const BoneMatrices& bones) const {
  for (std::size_t bone = 0; bone < BoneCount; ++bone) {
    // The bone's matrix is the whole placement, so it must already include where the driver
    // stands.
    scene.Instances.push_back({Parts[bone], bones[bone]});
  }
}

DriverModel ReadDriverModel(const Assets& assets, const std::string& path, int outfit) {
  std::array<Shapes, BoneCount> limbs;
  ShapeReader reader(
      assets, [&](const XmlFile& file, pugi::xml_node node, const ShapeContext& outer, Shapes&) {
        if (std::string_view(node.name()) != "bone") {
          return false;
        }
        const auto context = ShapeReader::Enter(file, node, outer, {"name"});
        // The mirroring is judged from the context after Enter, so it counts the element's own
        // transform as well as the outer ones.
        reader.ReadChildren(file, node, context, limbs[ReadBone(file, node, IsMirrored(context.Transform))]);
        return true;
      });

  Shapes loose;
  // Outfits count from 0, but ReadModel is given one more, as for a car's paint.
  DriverModel driver{.OutfitCount = reader.ReadModel(path, outfit + 1, loose)};
  if (!loose.empty()) {
    const XmlFile& file = reader.Open(path);
    file.Fail(file.Root(), "every shape of a driver must be inside a <bone>");
  }
  for (std::size_t bone = 0; bone < BoneCount; ++bone) {
    for (Shape& shape : limbs[bone]) {
      // Puts the joint at the origin, so that the bone's matrix turns the part around it: with a
      // joint at (0, 10, 0), the point (0, 12, 0) becomes (0, 2, 0).
      TransformShape(shape, glm::translate(glm::mat4(1), -Skeleton[bone].Joint));
    }
    // A bone without shapes still gets a mesh, an empty one, so AddTo needs no check.
    driver.Parts[bone] = BuildMesh(limbs[bone]);
  }
  return driver;
}

}  // namespace host
