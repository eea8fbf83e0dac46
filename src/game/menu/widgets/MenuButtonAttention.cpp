#include "game/menu/widgets/MenuButtonAttention.h"

#include <fmt/core.h>

#include "game/menu/Looks.h"
#include "platform/System.h"

namespace menu {
namespace {

constexpr platform::Color AttentionGlow{1, 1, 0, 0.75F};
constexpr platform::Color DisabledText{1, 1, 1, 0.25F};

}  // namespace

MenuButtonAttention::MenuButtonAttention(Context& game, const platform::Item& panel,
                                         std::string_view templateFile, std::string_view text, bool enabled)
    : Widget(game, panel, templateFile),
      NameItem(Caption("Name", text)),
      NameGlowItem(Caption("Name_Glow", text)) {
  SelectedPanel->SetFadeRate(10);
  HighlightPanel->SetFadeRate(10);
  if (enabled) {
    Enable();
  } else {
    Disable();
  }
}

void MenuButtonAttention::Enable() {
  Enabled = true;
  NameItem->FadeTo(core::White);
  NameGlowItem->AnimateColor(AttentionGlow, core::Looping(1, core::FullSine));
}

void MenuButtonAttention::Disable() {
  Enabled = false;
  NameItem->FadeTo(DisabledText);
  NameGlowItem->SetColor(core::Invisible);
}

void MenuButtonAttention::MouseActivate() {
  Trace("MouseActivate");
  if (Enabled) {
    HighlightPanel->FadeTo(core::White);
  }
}

void MenuButtonAttention::MouseDeactivate() {
  Trace("MouseDeactivate");
  HighlightPanel->FadeTo(core::Invisible);
}

bool MenuButtonAttention::MouseClick() {
  Trace("MouseClick");
  return ChooseIf(Game.Host.System.Platform() == platform::Device::Win32);
}

bool MenuButtonAttention::MouseRelease() {
  Trace("MouseRelease");
  return ChooseIf(Game.Host.System.Platform() != platform::Device::Win32);
}

void MenuButtonAttention::SetVisible(bool visible) {
  Visible = visible;
  NameItem->FadeTo(ShownIf(visible));
}

void MenuButtonAttention::SetSelected(bool selected) {
  Trace(selected ? "Select" : "Deselect");
  Selected = selected;
  SelectedPanel->FadeTo(ShownIf(selected));
}

bool MenuButtonAttention::ChooseIf(bool chosen) {
  // The owner may destroy the button.
  const Context& game = Game;
  if (const auto select = Parent; chosen && select && select(*this)) {
    game.PlaySound(SelectionSound);
  }
  return chosen;
}

void MenuButtonAttention::Trace(std::string_view event) const {
  Game.Log(fmt::format("^3{} {}", event, Item->Id()));
}

}  // namespace menu
