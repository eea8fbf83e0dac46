#pragma once

#include <glm/mat4x4.hpp>
#include <pugixml.hpp>

#include <optional>
#include <vector>

#include "host/scene/Shape.h"

namespace host {

class Palette;
class XmlFile;

/// The road of a stunt. It runs along +z with its middle at x = 0, and its lip is at z = 0.
struct Runway {
  /// A cut across the deck; the flags are those of the stretch that begins here.
  struct Station {
    float Z = 0;
    float Y = 0;
    float HalfWidth = 0;
    bool Rails = true;
    bool Gap = false;
  };

  std::vector<Station> Stations;

  /// The cut at `z`; none beyond the ends.
  [[nodiscard]] std::optional<Station> At(float z) const;
  /// The middle of the deck at `z`, or at the nearer end, pitched as the deck is.
  [[nodiscard]] glm::mat4 Placement(float z) const;
  /// Where the car waits for GO.
  [[nodiscard]] float StartZ() const;
};

/// Reads a `<runway>` with its sections. Throws `DataError`.
[[nodiscard]] Runway ReadRunway(const XmlFile& file, pugi::xml_node node);

struct RunwayLook {
  const Palette& Colors;
  /// What the legs stand on; without it there are none.
  std::optional<float> Floor;
  /// The stretch that is marked with arrows.
  float ArrowsFrom;
  float ArrowsTo;
};

/// The deck with its markings, rails and legs.
[[nodiscard]] Shapes BuildRunway(const Runway& runway, const RunwayLook& look);

}  // namespace host
