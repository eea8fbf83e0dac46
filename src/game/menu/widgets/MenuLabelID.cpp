#include "game/menu/widgets/MenuLabelID.h"

#include "game/menu/Looks.h"
#include "game/menu/SharedState.h"

namespace menu {
namespace {

constexpr platform::Color GreyedPanel{0, 0, 0, 0.5F};
constexpr platform::Color GreyedText{0.2F, 0.2F, 0.2F, 0.5F};

constexpr std::string_view TouchSteering = "menu_controls_Touch";
constexpr std::string_view TiltSteering = "menu_controls_Accelerometer";

}  // namespace

HighlightedLabel::HighlightedLabel(Context& game, const platform::Item& panel, std::string_view templateFile,
                                   std::string_view name)
    : ListItem(game, panel, templateFile),
      NameItem(Item->Child("Name")),
      NameHighlightItem(Item->Child("Name_Highlight")) {
  SetText(name);
  Item->SetFadeRate(10);
  Prime(NameItem, 10, core::White);
  Prime(NameHighlightItem, 10, core::Invisible);
}

void HighlightedLabel::SetText(std::string_view key) {
  const std::string text = Game.Translate(key);
  NameItem->SetText(text);
  NameHighlightItem->SetText(text);
}

MenuLabelID::MenuLabelID(Context& game, const platform::Item& panel, std::string_view templateFile,
                         std::string_view name)
    : HighlightedLabel(game, panel, templateFile, name) {
  Item->SetColor(core::Halfblack);
}

void MenuLabelID::Activate(bool first) {
  if (!Enabled) {
    return;
  }
  if (first) {
    Item->FadeTo(core::Halfblack);
    NameHighlightItem->FadeTo(core::Invisible);
  } else {
    Flash(Item, core::SelectDarkOrange);
    Flash(NameHighlightItem, core::Invisible);
  }
}

void MenuLabelID::Deactivate() {
  if (Enabled) {
    Item->FadeTo(core::Halfblack);
  }
}

void MenuLabelID::Enable() {
  Show();
  Enabled = true;
}

void MenuLabelID::Disable(bool makeInvisible, bool immediate) {
  Enabled = false;
  Item->FadeTo(makeInvisible ? core::Invisibleblack : GreyedPanel);
  NameItem->FadeTo(makeInvisible ? core::Invisibleblack : GreyedText);
  if (makeInvisible && immediate) {
    NameItem->SetColor(core::Invisibleblack);
  }
}

void MenuLabelID::Show() {
  Item->FadeTo(core::Halfblack);
  NameItem->FadeTo(core::White);
}

void MenuLabelID::Hide() {
  for (const platform::Item& part : {Item, NameItem, NameHighlightItem}) {
    part->SetColor(core::Invisible);
  }
}

void MenuLabelID_Helpmenu::Activate(bool first) {
  if (first) {
    HelpButton->SetColor(core::Halfblack);
    NameHighlightItem->SetColor(core::Invisible);
  } else {
    Animate(HelpButton, core::SelectDarkOrange, core::Halfblack, {1, core::Sine});
    Animate(NameHighlightItem, core::White, core::Invisible, {1, core::Sine});
  }
}

void MenuLabelID_Helpmenu::Deactivate() { HelpButton->AnimateColor(core::Halfblack, {2, core::Sine}); }

MenuSwitch::MenuSwitch(Context& game, const platform::Item& panel, std::string_view templateFile,
                       std::string_view name)
    : MenuLabelID(game, panel, templateFile, name) {
  if (Game.Shared.ChoosenControls.empty()) {
    Game.Shared.ChoosenControls = TouchSteering;
  }
  ShowChoice()->FadeTo(core::Invisible);
}

void MenuSwitch::Activate(bool first) {
  MenuLabelID::Activate(first);
  std::string& choice = Game.Shared.ChoosenControls;
  choice = choice == TouchSteering ? TiltSteering : TouchSteering;
  const platform::Item copy = ShowChoice();
  copy->SetFadeRate(4);
  Flash(copy, core::Invisible);
}

platform::Item MenuSwitch::ShowChoice() {
  Caption("Item", Game.Shared.ChoosenControls);
  return Caption("Item_Flash", Game.Shared.ChoosenControls);
}

}  // namespace menu
