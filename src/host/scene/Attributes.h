#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <pugixml.hpp>

namespace host {

class XmlFile;

// Attributes that models, effects and levels share. Each reader throws `DataError`.

/// Three numbers, or one for all three.
[[nodiscard]] glm::vec3 ReadVector(const XmlFile& file, pugi::xml_node node, const char* attribute,
                                   glm::vec3 absent = glm::vec3(0));
/// Two numbers, or one for both.
[[nodiscard]] glm::vec2 ReadPair(const XmlFile& file, pugi::xml_node node, const char* attribute,
                                 glm::vec2 absent = glm::vec2(0));
/// A whole number from `least` to `most`.
[[nodiscard]] int ReadCount(const XmlFile& file, pugi::xml_node node, const char* attribute, int absent,
                            int least, int most);
/// A number above 0.
[[nodiscard]] float ReadPositive(const XmlFile& file, pugi::xml_node node, const char* attribute,
                                 float absent);

/// Turns about z (roll), then x (pitch), then y (yaw).
[[nodiscard]] glm::mat4 RotationFromDegrees(const glm::vec3& degrees);
/// "scale", then "rot", then "at".
[[nodiscard]] glm::mat4 ReadPlacement(const XmlFile& file, pugi::xml_node node);

}  // namespace host
