/*
 * Gives a value row its two looks: while selected a white panel with an orange caption, otherwise
 * an invisible panel with a white caption.
 */
#include "game/menu/editors/ValueEditor.h"

#include "game/menu/Looks.h"

namespace menu {

ValueEditor::ValueEditor(Context& game, const platform::Item& panel, std::string_view templateFile,
                         std::string_view name)
    : ListItem(game, panel, templateFile), NameItem(Caption("Name", name)) {
  Prime(NameItem, 10, core::White);
}

void ValueEditor::Activate(bool first) {
  // The first layout sets the colours at once, and later moves fade to them.
  if (first) {
    Item->SetColor(core::White);
    NameItem->SetColor(core::OrangeText);
  } else {
    Item->FadeTo(core::White);
    NameItem->FadeTo(core::OrangeText);
  }
}

void ValueEditor::Deactivate() {
  Item->FadeTo(core::Invisible);
  NameItem->FadeTo(core::White);
}

}  // namespace menu
