#include "game/menu/widgets/MenuLabel.h"

#include "game/menu/Looks.h"

namespace menu {

MenuLabel::MenuLabel(Context& game, const platform::Item& panel, std::string_view templateFile,
                     std::string_view name, bool glow)
    : ListItem(game, panel, templateFile), GlowCaption(game, Item, name, core::White), Glow(glow) {
  Prime(Item, 8, core::Halfblack);
  if (Glow) {
    PulseGlowItem();
  }
}

void MenuLabel::Activate(bool first) {
  if (Enabled) {
    ShowSelected(first);
  }
}

void MenuLabel::Deactivate() {
  if (Enabled) {
    ShowUnselected();
  }
  if (Glow) {
    PulseGlowItem();
  }
}

void MenuLabel::PulseGlowItem() { PulseGlow(NameItem2, 0.75F); }

void MenuLabel::ShowSelected(bool first) {
  if (first) {
    Item->SetColor(core::SelectDarkOrange);
    NameItem->SetColor(core::White);
    NameItem2->SetColor(core::Invisible);
  } else {
    Flash(Item, core::SelectDarkOrange);
    NameItem->FadeTo(core::White);
    Flash(NameItem2, core::Invisible);
  }
}

void MenuLabel::ShowUnselected() {
  Item->FadeTo(core::Halfblack);
  NameItem->FadeTo(core::Darkish);
  NameItem2->SetColor(core::Invisible);
}

MenuLabelObject::MenuLabelObject(Context& game, const platform::Item& panel, std::string_view templateFile,
                                 std::string_view name, content::ShopItem* object)
    : MenuLabel(game, panel, templateFile, name), ShopItem(object) {}

void MenuLabelObject::Activate(bool first) {
  if (first) {
    MenuLabel::Activate(first);
  } else if (Enabled) {
    Item->FadeTo(core::SelectDarkOrange);
    NameItem->FadeTo(core::White);
    NameItem2->FadeTo(core::Invisible);
  }
}

MenuLabel2::MenuLabel2(Context& game, const platform::Item& panel, std::string_view templateFile,
                       std::string_view name, std::string_view name2)
    : ListItem(game, panel, templateFile),
      NameItem(Caption("Name", name)),
      Name2Item(Caption("Name2", name2)) {}

NewMenuLabel::NewMenuLabel(Context& game, const platform::Item& panel, std::string_view templateFile,
                           std::string_view name)
    : ListItem(game, panel, templateFile), NameItem(Caption("Name", name)) {
  NameItem->SetColor(core::White);
}

void NewMenuLabel::Activate(bool /*first*/) { FadeTo(core::SelectedOrange, true); }

void NewMenuLabel::Deactivate() { FadeTo(core::Invisible, false); }

void NewMenuLabel::FadeTo(platform::Color panel, bool selected) {
  Item->FadeTo(panel);
  Item->Child("Selected_Panel2")->FadeTo(ShownIf(selected));
  NameItem->FadeTo(core::White);
}

}  // namespace menu
