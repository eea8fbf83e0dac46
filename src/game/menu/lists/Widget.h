#pragma once

#include <string_view>

#include "game/menu/Context.h"
#include "platform/Layouts.h"

namespace menu {

/// Something that is built from a template file into a panel of a layout.
class Widget {
 public:
  Widget(Context& game, const platform::Item& panel, std::string_view templateFile);
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget() = default;

  const platform::Item Panel;
  const platform::Item Item;
  /// The keys pass over a widget that is not enabled.
  bool Enabled = true;

 protected:
  /// The child of that name, showing the translation of `key`.
  platform::Item Caption(std::string_view child, std::string_view key) const;

  Context& Game;
};

/// What sounds when a selection moves.
constexpr std::string_view SelectionSound = "Clicked.wav";

}  // namespace menu
