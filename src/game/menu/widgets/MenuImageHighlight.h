#pragma once

#include "game/menu/lists/ListItem.h"

namespace menu {

/// A picture button, such as an arrow, that flashes when its screen says so.
class MenuImageHighlight : public ListItem {
 public:
  MenuImageHighlight(Context& game, const platform::Item& panel, std::string_view templateFile,
                     const platform::Texture& texture);

  /// Does nothing while the button is disabled.
  void Flash();

  const platform::Item Normal;
  const platform::Item Highlight;
};

}  // namespace menu
