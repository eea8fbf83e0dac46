#pragma once

#include <glm/mat4x4.hpp>
#include <pugixml.hpp>

#include <optional>

#include "host/world/level/Piece.h"

namespace host {

class XmlFile;
struct ShapeContext;

/// The kind of piece that an element describes, if any.
[[nodiscard]] std::optional<PieceKind> PieceKindOf(pugi::xml_node node);

/// The context inside a piece's element; refuses attributes that are not of its kind. Throws `DataError`.
[[nodiscard]] ShapeContext EnterPiece(const XmlFile& file, pugi::xml_node node, PieceKind kind,
                                      const ShapeContext& outer);

/// A piece at `frame` as its attributes describe it, without its body. Throws `DataError`.
[[nodiscard]] Piece ReadPieceAttributes(const XmlFile& file, pugi::xml_node node, PieceKind kind,
                                        const glm::mat4& frame);

}  // namespace host
