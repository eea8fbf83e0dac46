#pragma once

#include <pugixml.hpp>

#include <optional>

#include "host/scene/Shape.h"

namespace host {

class XmlFile;
struct ShapeContext;

/// The shape that an element describes, placed and coloured; nothing if the element is no primitive. Throws
/// `DataError`.
[[nodiscard]] std::optional<Shape> ReadPrimitive(const XmlFile& file, pugi::xml_node node,
                                                 const ShapeContext& outer);

}  // namespace host
