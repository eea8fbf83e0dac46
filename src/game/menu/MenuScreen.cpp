/*
 * Carries what menu screens have in common: bringing up a layout, fading its content and moving on
 * to another screen. The constructor looks up the shared items once, and the fades and exits then
 * work on those members. Navigation goes through the navigator by screen id.
 */
#include "game/menu/MenuScreen.h"

#include "game/content/Content.h"
#include "game/core/KeyListeners.h"
#include "game/core/Palette.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Navigator.h"

namespace menu {
namespace {

// Given to `Main` alone, which is why FadeOut hides `Dirt` with SetColor instead of a fade.
constexpr double ScreenFadeRate = 10;

}  // namespace

MenuScreen::MenuScreen(Context& game, ScreenId id, std::string_view layout,
                       std::optional<ScreenId> previousMenu)
    : Handler(game, id), PreviousMenu(previousMenu) {
  Menu = game.Host.Layouts.Push(layout);
  Main = Menu->OptionalChild("Main");
  Dirt = Menu->OptionalChild("Dirt");
  ScrapTop = Menu->OptionalChild("ScrapTop");
  ScrapBottom = Menu->OptionalChild("ScrapBottom");
  Logo = Menu->OptionalChild("Logo");

  Dirt->SetColor(core::White);
  Main->SetColor(core::White);
  Main->SetFadeRate(ScreenFadeRate);
}

void MenuScreen::Refresh() { Game.Navigator.Open(Id); }

bool MenuScreen::Active() const { return Game.Menus.ActiveMenu() == this; }

// Starts from invisible, since the constructor has already made `Main` white.
void MenuScreen::FadeIn() {
  Main->SetColor(core::Invisible);
  Main->FadeTo(core::White);
}

void MenuScreen::FadeOut() {
  Main->FadeTo(core::Invisible);
  Dirt->SetColor(core::Invisible);
}

// Open comes last, as it makes another screen the active one.
void MenuScreen::Leave(ScreenId target) {
  FadeOut();
  Game.Menus.ScrapClose();
  Game.Navigator.Open(target, Id);
}

void MenuScreen::UpdateCoincount() {
  Menu->Child("Details_Text_Coins_LEFT")->SetText(std::to_string(Game.Content.TapJoy.GetCoinCount()));
}

void MenuScreen::OnEnterKey(std::function<void()> action) {
  Game.Keys.AddKeyListeners(Lifetime, {"RVK_ENTER", "RVK_RETURN"}, core::KeyTrigger::Down, std::move(action));
}

}  // namespace menu
