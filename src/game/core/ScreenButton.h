#pragma once

#include <string_view>

#include "platform/Layouts.h"
#include "platform/Services.h"

namespace core {

/// Defines the touch button `keyName` as a rectangle of that size, placed against the panel's own box as if
/// the panel stood in the screen's top left corner.
void SetScreenButtonMenu(const platform::Services& host, const platform::Item& panel,
                         std::string_view keyName, const platform::Placement& placement, platform::Size size);

}  // namespace core
