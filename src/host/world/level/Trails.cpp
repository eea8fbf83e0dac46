/*
 * Works out where the copies in a row or along a thrown driver's flight stand. Both readers get
 * their shares of the way from ReadShares. ReadFlight first reduces its two forms, a target or a
 * speed, to a horizontal way and a drop, so that one formula then serves both.
 */
#include "host/world/level/Trails.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

#include "host/scene/Attributes.h"
#include "host/scene/Placements.h"
#include "host/system/Xml.h"

namespace host {
namespace {

constexpr int MaxCopies = 200;
// Keeps the tangent finite, which it is not at 90 degrees.
constexpr float MaxAngle = 89;

/// The share of the way at which each copy stands; a single one stands at the end.
std::vector<float> ReadShares(const XmlFile& file, pugi::xml_node node, const glm::vec2& span) {
  const int count = ReadCount(file, node, "count", 5, 1, MaxCopies);
  std::vector<float> shares;
  for (int copy = 0; copy < count; ++copy) {
    // The single copy is set apart because count - 1 would divide by zero. Five copies over a span
    // of 0.15 to 0.95 stand at 0.15, 0.35, 0.55, 0.75 and 0.95.
    const float share = count == 1 ? 1 : static_cast<float>(copy) / static_cast<float>(count - 1);
    shares.push_back(std::lerp(span.x, span.y, share));
  }
  return shares;
}

}  // namespace

std::vector<glm::mat4> ReadRow(const XmlFile& file, pugi::xml_node node) {
  const glm::vec3 from = ReadVector(file, node, "from");
  const glm::vec3 to = ReadVector(file, node, "to");
  std::vector<glm::mat4> placements;
  for (const float share : ReadShares(file, node, {0, 1})) {
    placements.push_back(glm::translate(glm::mat4(1), glm::mix(from, to, share)));
  }
  return placements;
}

std::vector<glm::mat4> ReadFlight(const XmlFile& file, pugi::xml_node node, glm::vec3 from, float gravity) {
  from = ReadVector(file, node, "from", from);
  const float degrees = file.Number(node, "angle", 30);
  if (std::abs(degrees) > MaxAngle) {
    file.Fail(node, "\"angle\" lies between -89 and 89");
  }
  const float slope = std::tan(glm::radians(degrees));

  // At the share s of the way, the flight has sagged by s * s * drop below the line that it set out on.
  glm::vec3 way{0, 0, ReadPositive(file, node, "reach", 1000)};
  float drop = 0;
  if (node.attribute("to")) {
    way = ReadVector(file, node, "to") - from;
    // The drop that makes the curve end at the target, whatever the speed or gravity. At 45
    // degrees, a target 100 away and 20 up gives 100 - 20 = 80.
    drop = std::hypot(way.x, way.z) * slope - way.y;
  } else {
    // The time to cover the reach at the horizontal part of the speed; the drop is the fall in
    // that time.
    const float seconds = way.z / (ReadPositive(file, node, "speed", 850) * std::cos(glm::radians(degrees)));
    drop = gravity * seconds * seconds / 2;
  }
  const float reach = std::hypot(way.x, way.z);
  // A negative drop means that the target lies above the line of the throw, where gravity cannot
  // bring him. The reach is a divisor below, so it must not vanish.
  if (drop < 0 || reach < 1) {
    file.Fail(node, "no throw at that angle gets there");
  }

  std::vector<glm::mat4> placements;
  for (const float share : ReadShares(file, node, ReadPair(file, node, "span", {0.15F, 0.95F}))) {
    const glm::vec3 offset{way.x * share, (reach * slope - drop * share) * share, way.z * share};
    // The slope of the curve at this share. In the example above, halfway gives a height of (100 -
    // 40) * 0.5 = 30 and a slope of 1 - 0.8 = 0.2, about 11 degrees.
    const float pitch = std::atan(slope - 2 * drop * share / reach);
    placements.push_back(glm::translate(glm::mat4(1), from + offset) *
                         RotationFromDegrees(glm::degrees(glm::vec3(-pitch, YawOf(way), 0))));
  }
  return placements;
}

}  // namespace host
