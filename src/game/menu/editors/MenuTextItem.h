#pragma once

#include <string>
#include <vector>

#include "game/menu/editors/ValueEditor.h"
#include "game/menu/widgets/MenuLabel.h"

namespace menu {

/// Cycles through a list of translation keys.
class MenuTextItem : public ValueEditor {
 public:
  MenuTextItem(Context& game, const platform::Item& panel, std::string_view templateFile,
               std::string_view name, std::vector<std::string> items, int selection);

  void Left() override { Step(-1); }
  void Right() override { Step(1); }

  const std::vector<std::string> Items;
  /// Counts from 0.
  int Selection;

 private:
  void Step(int direction);
  void ShowValue();
};

/// Cycles a configuration variable through `varItems`, showing the key at the same place in `items`.
class MenuTextItem_Var : public MenuLabel {
 public:
  MenuTextItem_Var(Context& game, const platform::Item& panel, std::string_view templateFile,
                   std::string_view name, std::vector<std::string> items, std::vector<std::string> varItems,
                   std::string_view var);

  void Activate(bool first) override { ShowSelected(first); }
  void Deactivate() override { ShowUnselected(); }
  void Left() override { Step(-1); }
  void Right() override { Step(1); }

  /// Shows the variable anew. A value that is not among `VarItems` is shown as it is.
  void VarChanged();

  const std::vector<std::string> Items;
  const std::vector<std::string> VarItems;
  const std::string Var;
  std::string CurrentValue;
  /// Empty for a value that is not among `VarItems`.
  std::string CurrentItem;

 private:
  void Step(int direction);
};

class MenuTextItem_Checkbox : public ValueEditor {
 public:
  MenuTextItem_Checkbox(Context& game, const platform::Item& panel, std::string_view templateFile,
                        std::string_view name, bool checked);

  void Toggle();
  void UpdateCheckbox();

  bool Checked;
};

}  // namespace menu
