#pragma once

#include <optional>
#include <string_view>

#include "host/scene/Shape.h"

namespace host {

/// One line of blocky capitals, centred on the origin and read from +z. Nothing if a character has no glyph.
[[nodiscard]] std::optional<Shape> Lettering(std::string_view text, float height, float depth);

}  // namespace host
