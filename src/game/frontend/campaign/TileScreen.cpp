/*
 * Handles input for screens built around a strip of tiles. Keys and arrow buttons go through
 * `Step`, swipes go straight to `Change`, and clicks go through `SelectTile`; a successful move
 * ends in the derived screen's `ShowSelection`. A released item that is no selectable tile is
 * passed to `Goto` by its id.
 */
#include "game/frontend/campaign/TileScreen.h"

#include "game/content/Content.h"
#include "game/menu/SharedState.h"
#include "platform/SteamBridge.h"

namespace frontend {

TileScreen::TileScreen(menu::Context& game, menu::ScreenId id) : MenuScreen(game, id, menu::ScreenName(id)) {}

void TileScreen::AddArrowsAround(const platform::Item& picture) {
  Arrows.Add(Game, Items, Main);
  // A quarter of the spare width is half the margin on one side. With a width of 1280 and a
  // picture of 640, the margin is 320 and the inset 160.
  const double inset = (Game.VirtualSize().Width - picture->GetSize().Width) / 4;
  Arrows.LeftButton->Panel->SetPosition({inset, 0});
  Arrows.RightButton->Panel->SetPosition({-inset, 0});
  Slider.AddSwipeFunctionality(picture, {Arrows.LeftButton, Arrows.RightButton},
                               [this](bool next) { Change(next); });
}

void TileScreen::ShareWithLobby(std::string_view key, std::string_view value) const {
  if (Game.Content.ActiveGameMode->MP) {
    Game.Host.Steam.SetLobbyData(Game.Shared.Lobby, key, value);
  }
}

void TileScreen::Step(bool next) {
  if (!OverlayButtons()) {
    Arrows.Flash(next);
    Change(next);
  }
}

void TileScreen::Change(bool next) {
  if (next) {
    Tiles.Next();
  } else {
    Tiles.Prev();
  }
  ShowSelection();
}

bool TileScreen::SelectTile(const platform::Item& item) {
  // Refusing tiles under an overlay makes `MouseRelease` fall through to `Goto`, which is how the
  // overlay's own buttons are reached.
  if (OverlayButtons() || !Tiles.GetClickedMenuItem(item)) {
    return false;
  }
  Tiles.SetSelection(item);
  ShowSelection();
  return true;
}

void TileScreen::Goto(std::string_view id) {
  if (id == "back") {
    Back();
  } else if (id == "proceed") {
    // "left" and "right" below need an enabled arrow; the keys call `Left` and `Right` without
    // that test.
    Proceed();
  } else if (id == "left" && Arrows.LeftButton->Enabled) {
    Left();
  } else if (id == "right" && Arrows.RightButton->Enabled) {
    Right();
  }
}

void TileScreen::MouseClick(const platform::Item& item, platform::Point /*position*/) {
  menu::ItemList* overlay = OverlayButtons();
  (overlay ? *overlay : Items).SetSelection(item);
}

void TileScreen::MouseRelease(const platform::Item& item, platform::Point /*position*/) {
  if (SelectTile(item)) {
    Game.PlaySound(menu::SelectionSound);
  } else {
    Goto(item->Id());
  }
}

void TileScreen::MouseDoubleClick(const platform::Item& item, platform::Point /*position*/) {
  if (SelectTile(item)) {
    Proceed();
  }
}

void TileScreen::MouseDeactivate(const platform::Item& /*item*/) { Items.ClearSelection(); }

}  // namespace frontend
