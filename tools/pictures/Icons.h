#pragma once

#include <string>

namespace pictures {

/// Draws an SVG at each usual size of an icon theme, as `FOLDER/<N>x<N>/apps/NAME.png`. Throws
/// `std::runtime_error`.
void BuildIcons(const std::string& svg, const std::string& folder, const std::string& name);

}  // namespace pictures
