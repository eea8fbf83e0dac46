#pragma once

#include <glm/vec4.hpp>
#include <pugixml.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class XmlFile;

/// What a surface looks like.
struct Material {
  /// Red, green, blue and opacity, each from 0 to 1.
  glm::vec4 Color{0.7F, 0.7F, 0.7F, 1};
  /// A glowing surface shows its own colour whatever the light.
  bool Glows = false;
};

/// Named colours. Cheap to copy, so that every group can have its own.
class Palette {
 public:
  /// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a name, optionally followed by a brightness factor and "glow".
  [[nodiscard]] std::optional<Material> Parse(std::string_view text) const;
  /// The colour in an attribute, `absent` if there is none; throws `DataError` if it is no colour.
  [[nodiscard]] Material Read(const XmlFile& file, pugi::xml_node node, const char* attribute,
                              const Material& absent = {}) const;

  /// Takes each attribute of a `<palette>` as a colour's name and value.
  void Define(const XmlFile& file, pugi::xml_node node);
  /// The palette for an included file, which can add names but not change those known so far.
  [[nodiscard]] Palette Sealed() const;

 private:
  using Table = std::map<std::string, Material, std::less<>>;

  [[nodiscard]] std::optional<Material> Find(std::string_view name) const;

  std::shared_ptr<const Table> Fixed;
  std::shared_ptr<const Table> Own;
};

}  // namespace host
