/*
 * Provides three rows for choosing a value: one keeps a position in a list, one keeps its choice
 * in a configuration variable, and one is a checkbox. The list rows wrap around at both ends and
 * share the lookup that gives an empty text for a position outside the list. Each row redraws
 * itself after its own change.
 */
#include "game/menu/editors/MenuTextItem.h"

#include <utility>

#include "game/core/Arithmetic.h"
#include "game/core/Lists.h"
#include "game/menu/Looks.h"
#include "platform/Variables.h"

namespace menu {
namespace {

/// The empty text outside the list.
std::string EntryAt(const std::vector<std::string>& entries, int position) {
  return position >= 0 && position < std::ssize(entries) ? entries[position] : std::string();
}

}  // namespace

MenuTextItem::MenuTextItem(Context& game, const platform::Item& panel, std::string_view templateFile,
                           std::string_view name, std::vector<std::string> items, int selection)
    : ValueEditor(game, panel, templateFile, name), Items(std::move(items)), Selection(selection) {
  ShowValue();
}

void MenuTextItem::Step(int direction) {
  // An empty list has nothing to step to, and its size would be a modulus of zero.
  if (!Items.empty()) {
    // With three items, a step left from 0 goes to 2, and a step right from 2 goes to 0.
    Selection = core::Mod(Selection + direction, Items.size());
    ShowValue();
    Game.PlaySound(StepSound);
  }
}

void MenuTextItem::ShowValue() { Caption("Value", EntryAt(Items, Selection))->SetColor(core::White); }

MenuTextItem_Var::MenuTextItem_Var(Context& game, const platform::Item& panel, std::string_view templateFile,
                                   std::string_view name, std::vector<std::string> items,
                                   std::vector<std::string> varItems, std::string_view var)
    : MenuLabel(game, panel, templateFile, name),
      Items(std::move(items)),
      VarItems(std::move(varItems)),
      Var(var) {
  VarChanged();
}

void MenuTextItem_Var::VarChanged() {
  CurrentValue = Game.Host.Variables.Get(Var);
  // The place of the value in VarItems selects the text in Items, so both lists must keep the same
  // order. A value whose place lies past the end of Items is treated as unlisted too.
  CurrentItem = EntryAt(Items, core::IndexInTable(VarItems, CurrentValue));
  // A value outside the list is shown as it is, and none at all as the default.
  const std::string unlisted = CurrentValue.empty() ? "value_Default" : CurrentValue;
  Caption("Value", CurrentItem.empty() ? unlisted : CurrentItem)->SetColor(core::White);
}

void MenuTextItem_Var::Step(int direction) {
  if (!VarItems.empty()) {
    // Reads the variable anew instead of using CurrentValue, so a change made elsewhere since the
    // last redraw is stepped from correctly.
    const int position = core::IndexInTable(VarItems, Game.Host.Variables.Get(Var));
    Game.Host.Variables.Set(Var, VarItems[core::Mod(position + direction, VarItems.size())]);
    VarChanged();
  }
}

MenuTextItem_Checkbox::MenuTextItem_Checkbox(Context& game, const platform::Item& panel,
                                             std::string_view templateFile, std::string_view name,
                                             bool checked)
    : ValueEditor(game, panel, templateFile, name), Checked(checked) {
  UpdateCheckbox();
}

// Changes only this object; whoever owns the setting has to read `Checked` and store it.
void MenuTextItem_Checkbox::Toggle() {
  Checked = !Checked;
  UpdateCheckbox();
}

// Must be called after `Checked` is set directly, since the pictures do not follow the field by
// themselves.
void MenuTextItem_Checkbox::UpdateCheckbox() {
  Item->Child("Check")->FadeTo(ShownIf(Checked));
  Item->Child("UnCheck")->FadeTo(ShownIf(!Checked));
}

}  // namespace menu
