/*
 * Lays the attributes of one element over a copy of `base` and returns the copy. Colours and plain
 * numbers are read with the present value as the fallback, so a missing attribute changes nothing.
 * As the copy is private, a failure halfway leaves the caller's value as it was.
 */
#include "host/scene/Atmosphere.h"

#include <glm/trigonometric.hpp>

#include <cmath>

#include "host/scene/Attributes.h"
#include "host/scene/Palette.h"
#include "host/scene/Placements.h"
#include "host/system/Xml.h"

namespace host {

Atmosphere ReadAtmosphere(const XmlFile& file, pugi::xml_node node, const Palette& colors, Atmosphere base) {
  file.AllowOnly(node, {"zenith", "horizon", "sun", "sunlight", "skylight", "groundlight", "haze", "clouds",
                        "cloudcolor", "stars"});
  const auto readColor = [&](const char* attribute, glm::vec3& color) {
    // The alpha of 1 only completes the fallback material; just the colour is kept.
    color = colors.Read(file, node, attribute, {.Color = {color, 1}}).Color;
  };
  readColor("zenith", base.Zenith);
  readColor("horizon", base.Horizon);
  readColor("sunlight", base.SunLight);
  readColor("skylight", base.SkyLight);
  readColor("groundlight", base.GroundLight);
  readColor("cloudcolor", base.CloudColor);
  // The base holds a direction and not the two angles, so there is no fallback to give ReadPair: a
  // missing attribute has to skip the conversion.
  if (!node.attribute("sun").empty()) {
    const glm::vec2 angles = glm::radians(ReadPair(file, node, "sun"));
    base.SunDirection = Direction(angles.x, angles.y);
  }
  base.HazeDistance = ReadPositive(file, node, "haze", base.HazeDistance);
  base.Clouds = ReadBetween(file, node, "clouds", base.Clouds, 0, 1);
  base.Stars = ReadBetween(file, node, "stars", base.Stars, 0, 1);
  return base;
}

}  // namespace host
