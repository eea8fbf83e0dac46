#pragma once

#include "game/menu/lists/ListItem.h"

namespace menu {

/// What sounds when a value is stepped.
constexpr std::string_view StepSound = "click.wav";

/// A row whose panel shows, and whose caption "Name" turns orange, while it is selected.
class ValueEditor : public ListItem {
 public:
  ValueEditor(Context& game, const platform::Item& panel, std::string_view templateFile,
              std::string_view name);

  void Activate(bool first) override;
  void Deactivate() override;

  const platform::Item NameItem;
};

}  // namespace menu
