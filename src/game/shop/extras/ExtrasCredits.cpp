/*
 * Fades the credits text and the back button in, then loops the text up the screen from the
 * constructor on. Choosing by id and Proceed both end in Back, which fades the parts out and opens
 * the next screen.
 */
#include "game/shop/extras/ExtrasCredits.h"

#include "game/core/LayoutConstants.h"
#include "game/menu/ButtonRow.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Looks.h"
#include "game/menu/Navigator.h"

namespace shop {
namespace {

/// The share of the screen's width at which the text is centred.
constexpr double Column = 0.3;
constexpr platform::Placement Below{{}, {core::Center, core::Top}, {Column, core::Bottom}};
constexpr platform::Placement Above{{}, {core::Center, core::Bottom}, {Column, core::Top}};
constexpr platform::Tween Scroll = core::Looping(0.05, core::Linear);

constexpr double FadeRate = 10;
constexpr double SlowFadeRate = 1;

}  // namespace

ExtrasCredits::ExtrasCredits(menu::Context& game)
    : ListScreen(game, menu::ScreenId::ExtrasCredits, "ExtrasCredits") {
  ShowLogo = true;
  for (const platform::Item& part : {CreditsTextPanel, BackButton}) {
    menu::Prime(part, FadeRate, core::Invisible);
    part->FadeTo(core::White);
  }
  menu::AddBackButton(Items, Menu);
  Items.DeactivateAll();

  // The jump comes first so that the loop starts with the text wholly under the bottom edge and
  // ends with it above the top edge.
  CreditsTextPanel->MoveTo(Below, core::AtOnce);
  CreditsTextPanel->MoveTo(Above, Scroll);
}

void ExtrasCredits::Goto(std::string_view id) {
  if (id == "back" || id == "proceed") {
    Back();
  }
}

void ExtrasCredits::Back() {
  Game.Menus.ScrapClose();
  // A tenth of the rate given in the constructor, for the text alone.
  CreditsTextPanel->SetFadeRate(SlowFadeRate);
  CreditsTextPanel->FadeTo(core::Invisible);
  BackButton->FadeTo(core::Invisible);
  Dirt->SetColor(core::Invisible);

  Game.Navigator.Open(Game.Menus.InRun() ? menu::ScreenId::InGameMenu : menu::ScreenId::MainMenu);
}

}  // namespace shop
