#pragma once

#include <string>
#include <string_view>

namespace host {
class Assets;
}

namespace pictures {

/// Brings the menus' pictures of "cars", "drivers", "stunts" or "compositions" up to date in a data folder.
/// Reports those that cannot be made, goes on with the rest, and then returns false.
[[nodiscard]] bool BuildMenuPictures(host::Assets& assets, std::string_view kind, const std::string& folder,
                                     const std::string& ledgerPath);

}  // namespace pictures
