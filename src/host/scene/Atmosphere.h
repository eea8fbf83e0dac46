#pragma once

#include <glm/vec3.hpp>
#include <pugixml.hpp>

namespace host {

class Palette;
class XmlFile;

/// Sky, light and haze. The defaults are a fine afternoon.
struct Atmosphere {
  glm::vec3 Zenith{0.16F, 0.47F, 0.93F};
  /// The haze has this colour too.
  glm::vec3 Horizon{0.76F, 0.89F, 0.98F};

  /// A unit vector towards the sun.
  glm::vec3 SunDirection{0.47F, 0.74F, -0.48F};
  glm::vec3 SunLight{0.50F, 0.45F, 0.35F};
  /// What lights a face in the shade: from above and from below.
  glm::vec3 SkyLight{0.64F, 0.69F, 0.80F};
  glm::vec3 GroundLight{0.52F, 0.50F, 0.50F};

  /// How far away half of a colour is lost in the haze.
  float HazeDistance = 9000;
  /// How many clouds and stars there are, each from 0 to 1.
  float Clouds = 0.5F;
  float Stars = 0;
  glm::vec3 CloudColor{1};
};

/// Reads a `<sky>` element; what it leaves out stays as in `base`. Throws `DataError`.
[[nodiscard]] Atmosphere ReadAtmosphere(const XmlFile& file, pugi::xml_node node, const Palette& colors,
                                        Atmosphere base = {});

}  // namespace host
