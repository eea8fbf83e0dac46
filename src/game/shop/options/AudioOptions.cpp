/*
 * Sets the two volumes with sliders and leads on to the credits or back. A press hands the slider
 * under the pointer to MouseClickItem, Update moves it along while it is held, and a release or
 * the pointer's departure lets go of it. The release also sets Clicked, which the next Update
 * turns into a Proceed, so a choice is carried out there and not in the mouse handler.
 */
#include "game/shop/options/AudioOptions.h"

#include <fmt/core.h>

#include <utility>

#include "game/content/Content.h"
#include "game/menu/ButtonRow.h"
#include "game/menu/Dispatch.h"
#include "game/menu/editors/MenuSlider.h"
#include "platform/Variables.h"

namespace shop {
namespace {

constexpr double RowStep = 72;

}  // namespace

AudioOptions::AudioOptions(menu::Context& game, menu::ScreenId previousMenu)
    : ListScreen(game, menu::ScreenId::AudioOptions, "AudioOptions", previousMenu) {
  const platform::Item panel = Main->Child("Items");
  for (const std::string_view variable : {"fxvolume", "musicvolume"}) {
    // The variable's name is the row's id as well, and forms the key of its label, as in
    // "menu_fxvolume".
    Items.Add<menu::MenuSlider>(variable, panel, "Elements/MP_text_slider_template.rvMenu",
                                fmt::format("menu_{}", variable), variable, menu::MenuSlider::Range{});
  }
  Items.Add<menu::MenuLabelID>("credits", panel, menu::templates::FittedRow, "menu_extras_credits");
  menu::AddBackButton(Items, Main);
  Items.Active = menu::ItemList::NoSelection;
  Items.Format(0, 0, 0, RowStep);
}

void AudioOptions::Refresh() { Game.Menus.Open<AudioOptions>(*PreviousMenu); }

void AudioOptions::Update(double /*elapsedTime*/) {
  // Reading the flag clears it, so one release leads to one Proceed.
  if (std::exchange(Clicked, false)) {
    Proceed();
  }
  if (MouseClickItem) {
    MouseClickItem->Update();
  }
}

void AudioOptions::Goto(std::string_view id) {
  Game.Log(fmt::format("^2Proceed: {}", id));
  if (id == "back") {
    Back();
  } else if (id == "credits") {
    Leave(menu::ScreenId::ExtrasCredits);
    Game.Host.Variables.Save();
  }
  Game.PlaySound(menu::SelectionSound);
}

void AudioOptions::Back() {
  Leave(*PreviousMenu);
  Game.Host.Variables.Save();
  Game.Content.WriteGameSettings();
}

void AudioOptions::MouseClick(const platform::Item& item, platform::Point position) {
  if (item->Id().empty()) {
    return;
  }
  Game.Log(fmt::format("^3Click ID: {}", item->Id()));
  Items.SetSelection(item);
  // This is null on the credits and the back button, which cannot be dragged.
  MouseClickItem = Items.Selected<menu::MenuSlider>();
  if (MouseClickItem) {
    MouseClickItem->MouseClick(position);
  }
}

void AudioOptions::MouseRelease(const platform::Item& item, platform::Point /*position*/) {
  if (item->Id().empty()) {
    return;
  }
  Game.Log(fmt::format("^3Release ID: {}", item->Id()));
  Clicked = true;
  EndDrag();
}

void AudioOptions::MouseDeactivate(const platform::Item& item) {
  ListScreen::MouseDeactivate(item);
  EndDrag();
}

void AudioOptions::EndDrag() {
  // The pointer is cleared along with the release, so a later call finds nothing to let go.
  if (menu::MenuSlider* slider = std::exchange(MouseClickItem, nullptr)) {
    slider->MouseRelease();
  }
}

}  // namespace shop
