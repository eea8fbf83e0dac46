#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <pugixml.hpp>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/scene/Palette.h"
#include "host/scene/Shape.h"

namespace host {

class Assets;
class XmlFile;

/// What an element inherits from those around it.
struct ShapeContext {
  glm::mat4 Transform{1};
  Palette Colors;
  Material Surface;
  /// The paint or outfit, counted from 1.
  int Variant = 1;
  bool Solid = false;
  bool CastsShadow = true;
  /// Differs between the copies that `<repeat>` and `<scatter>` make, so that no two rocks are alike.
  unsigned Seed = 0;
};

/// Reads the elements of docs/models.md: primitives, `<palette>`, `<group>`, `<mirror>`, `<repeat>`,
/// `<scatter>` and `<include>`. One reader serves one model or level and limits its size. Everything here
/// throws `DataError`.
class ShapeReader {
 public:
  /// Gets each element that the reader does not know, at any depth and once for every copy, with the context
  /// around it; returns false to have it refused. It may call `Enter` and `ReadChildren`.
  using Extension = std::function<bool(const XmlFile&, pugi::xml_node, const ShapeContext&, Shapes&)>;

  explicit ShapeReader(const Assets& assets, Extension extension = {});
  ~ShapeReader();

  /// A data file, parsed once and kept as long as the reader.
  [[nodiscard]] const XmlFile& Open(const std::string& path);

  /// Appends the shapes of the elements in `parent`. Returns `context` with the palettes found among them.
  ShapeContext ReadChildren(const XmlFile& file, pugi::xml_node parent, ShapeContext context, Shapes& out);

  /// Appends one variant of a whole model file, the first if it has no such variant. Returns how many it has.
  int ReadModel(const std::string& path, int variant, Shapes& out);

  /// The context inside an element: applies "at", "rot", "scale", "color", "solid" and "shadow", and refuses
  /// any attribute but those, "only", "except" and `own`.
  [[nodiscard]] static ShapeContext Enter(const XmlFile& file, pugi::xml_node node, const ShapeContext& outer,
                                          std::initializer_list<std::string_view> own = {});
  /// The same for an element that may have any other attributes.
  [[nodiscard]] static ShapeContext Inside(const XmlFile& file, pugi::xml_node node,
                                           const ShapeContext& outer);

 private:
  void Read(const XmlFile& file, pugi::xml_node node, const ShapeContext& context, Shapes& out);
  void Mirror(const XmlFile& file, pugi::xml_node node, const ShapeContext& outer, Shapes& out);
  void Repeat(const XmlFile& file, pugi::xml_node node, const ShapeContext& outer, Shapes& out);
  void Scatter(const XmlFile& file, pugi::xml_node node, const ShapeContext& outer, Shapes& out);
  void Include(const XmlFile& file, pugi::xml_node node, const ShapeContext& outer, Shapes& out);
  void Spend(const XmlFile& file, pugi::xml_node node, std::size_t work);

  const Assets& Data;
  Extension Extend;
  std::map<std::string, std::unique_ptr<XmlFile>> Files;
  std::size_t Work = 0;
  int Depth = 0;
};

/// Throws `DataError` if the file is missing or no XML.
[[nodiscard]] std::unique_ptr<XmlFile> OpenDataFile(const Assets& assets, const std::string& path);

}  // namespace host
