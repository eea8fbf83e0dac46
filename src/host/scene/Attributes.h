#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <pugixml.hpp>

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace host {

class XmlFile;

// Attributes that models, effects and levels share. Each reader throws `DataError`.

/// No number in a file, and no point of a shape, is further from 0.
inline constexpr float FarthestReach = 1e6F;
inline constexpr int MostSeeds = 1000000;

[[nodiscard]] std::vector<float> ReadNumbers(const XmlFile& file, pugi::xml_node node, const char* attribute);
/// Three numbers, or one for all three.
[[nodiscard]] glm::vec3 ReadVector(const XmlFile& file, pugi::xml_node node, const char* attribute,
                                   glm::vec3 absent = glm::vec3(0));
/// Two numbers, or one for both.
[[nodiscard]] glm::vec2 ReadPair(const XmlFile& file, pugi::xml_node node, const char* attribute,
                                 glm::vec2 absent = glm::vec2(0));
/// A vector that must be there and above 0 throughout.
[[nodiscard]] glm::vec3 ReadSize(const XmlFile& file, pugi::xml_node node, const char* attribute);
/// A number from `least` to `most`. An `absent` outside that range makes the attribute required.
[[nodiscard]] float ReadBetween(const XmlFile& file, pugi::xml_node node, const char* attribute, float absent,
                                float least, float most);
/// A whole number from `least` to `most`.
[[nodiscard]] int ReadCount(const XmlFile& file, pugi::xml_node node, const char* attribute, int absent,
                            int least, int most);
/// A number above 0.
[[nodiscard]] float ReadPositive(const XmlFile& file, pugi::xml_node node, const char* attribute,
                                 float absent);
/// The position of the attribute's value among `choices`; the first is the default.
[[nodiscard]] std::size_t ReadChoice(const XmlFile& file, pugi::xml_node node, const char* attribute,
                                     std::initializer_list<std::string_view> choices);

/// "scale", then "rot", then "at".
[[nodiscard]] glm::mat4 ReadPlacement(const XmlFile& file, pugi::xml_node node);

}  // namespace host
