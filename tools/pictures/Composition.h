#pragma once

#include <string>

#include "pictures/Studio.h"

namespace pictures {

/// Reads a `<picture>` file: see docs/pictures.md. Throws `DataError`.
[[nodiscard]] Shot ReadComposition(const host::Assets& assets, const std::string& path);

}  // namespace pictures
