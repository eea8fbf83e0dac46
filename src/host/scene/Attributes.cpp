/*
 * Reads attributes into numbers, vectors, choices and placements, and reports bad values through
 * the file so that the message can point at the node. The vector readers go through ReadComponents
 * and ReadNumbers, which limits the size of each number; the single-number readers go through
 * ReadBetween. Fallbacks are used in two ways: as a default, or as a value that fails the check
 * and so makes the attribute required.
 */
#include "host/scene/Attributes.h"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "host/scene/Placements.h"
#include "host/system/Xml.h"

namespace host {
namespace {

template <class Vector>
Vector ReadComponents(const XmlFile& file, pugi::xml_node node, const char* attribute, Vector absent) {
  if (!node.attribute(attribute)) {
    return absent;
  }
  const auto numbers = ReadNumbers(file, node, attribute);
  // An empty list fails here too, so front() below has a number to return.
  if (numbers.size() != 1 && std::ssize(numbers) != Vector::length()) {
    file.Fail(node, fmt::format("\"{}\" needs one number or {}", attribute, Vector::length()));
  }
  // The first number fills the vector, then the copy overwrites as many components as were given:
  // "2" gives (2, 2, 2), and "1 2 3" gives (1, 2, 3).
  Vector vector(numbers.front());
  std::ranges::copy(numbers, &vector[0]);
  return vector;
}

}  // namespace

std::vector<float> ReadNumbers(const XmlFile& file, pugi::xml_node node, const char* attribute) {
  auto numbers = file.Numbers(node, attribute);
  if (std::ranges::any_of(numbers, [](float number) { return std::abs(number) > FarthestReach; })) {
    file.Fail(node, fmt::format("\"{}\" is too large", attribute));
  }
  return numbers;
}

glm::vec3 ReadVector(const XmlFile& file, pugi::xml_node node, const char* attribute, glm::vec3 absent) {
  return ReadComponents(file, node, attribute, absent);
}

glm::vec2 ReadPair(const XmlFile& file, pugi::xml_node node, const char* attribute, glm::vec2 absent) {
  return ReadComponents(file, node, attribute, absent);
}

glm::vec3 ReadSize(const XmlFile& file, pugi::xml_node node, const char* attribute) {
  // A missing attribute reads as 0 and fails the check below, which is what makes a size required.
  const auto size = ReadVector(file, node, attribute);
  if (std::min({size.x, size.y, size.z}) <= 0) {
    file.Fail(node, fmt::format("<{}> needs \"{}\" above 0", node.name(), attribute));
  }
  return size;
}

float ReadBetween(const XmlFile& file, pugi::xml_node node, const char* attribute, float absent, float least,
                  float most) {
  const float number = file.Number(node, attribute, absent);
  // The fallback is checked as well, and both limits are allowed values.
  if (number < least || number > most) {
    file.Fail(node, fmt::format("<{}> needs \"{}\" from {} to {}", node.name(), attribute, least, most));
  }
  return number;
}

int ReadCount(const XmlFile& file, pugi::xml_node node, const char* attribute, int absent, int least,
              int most) {
  // The range is checked before the cast to int, so the result fits as long as the limits do. With
  // limits 1 and 200, "3" passes, "3.5" fails below and "201" fails here.
  const float number = ReadBetween(file, node, attribute, static_cast<float>(absent),
                                   static_cast<float>(least), static_cast<float>(most));
  if (number != std::floor(number)) {
    file.Fail(node, fmt::format("\"{}\" needs a whole number", attribute));
  }
  return static_cast<int>(number);
}

float ReadPositive(const XmlFile& file, pugi::xml_node node, const char* attribute, float absent) {
  // The least value that counts as above 0; a fallback of 0 therefore makes the attribute
  // required.
  constexpr float smallest = 0.001F;
  return ReadBetween(file, node, attribute, absent, smallest, FarthestReach);
}

std::size_t ReadChoice(const XmlFile& file, pugi::xml_node node, const char* attribute,
                       std::initializer_list<std::string_view> choices) {
  // Only a missing attribute gives the default; one that is there must match a choice exactly.
  if (!node.attribute(attribute)) {
    return 0;
  }
  const std::string_view value = node.attribute(attribute).value();
  const auto* found = std::ranges::find(choices, value);
  if (found == choices.end()) {
    file.Fail(node, fmt::format(R"("{}" cannot be "{}")", attribute, value));
  }
  return static_cast<std::size_t>(found - choices.begin());
}

glm::mat4 ReadPlacement(const XmlFile& file, pugi::xml_node node) {
  const auto scale = ReadVector(file, node, "scale", glm::vec3(1));
  // The product is 0 if one factor is, which would flatten the shape. Negative factors pass, and
  // an odd number of them mirrors it.
  if (scale.x * scale.y * scale.z == 0) {
    file.Fail(node, "\"scale\" cannot be 0");
  }
  const auto moved = glm::translate(glm::mat4(1), ReadVector(file, node, "at"));
  // The rightmost matrix acts first. Without a turn, a scale of 2 and an "at" of (10, 0, 0) take
  // the point (1, 0, 0) to (12, 0, 0).
  return glm::scale(moved * RotationFromDegrees(ReadVector(file, node, "rot")), scale);
}

}  // namespace host
