#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace host {
class Host;
}

namespace playtest {

/// Where the visible items lie that have an id or a text, as buttons do.
std::vector<platform::Rect> ButtonAreas(const host::Host& host);

}  // namespace playtest
