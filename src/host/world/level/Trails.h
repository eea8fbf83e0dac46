#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <pugixml.hpp>

#include <vector>

namespace host {

class XmlFile;

// Placements for the copies of a `<row>` or a `<flight>`. Both throw `DataError`.

/// Evenly from one point to another.
[[nodiscard]] std::vector<glm::mat4> ReadRow(const XmlFile& file, pugi::xml_node node);

/// Along the way of a driver who is thrown from `from`, unless the element says otherwise, each facing the
/// way he flies.
[[nodiscard]] std::vector<glm::mat4> ReadFlight(const XmlFile& file, pugi::xml_node node, glm::vec3 from,
                                                float gravity);

}  // namespace host
