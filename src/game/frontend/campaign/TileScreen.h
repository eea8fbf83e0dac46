#pragma once

#include "game/frontend/ArrowButtons.h"
#include "game/menu/MenuScreen.h"
#include "game/menu/Swipe.h"

namespace frontend {

/// What chapter select and stunt select share: a strip of tiles above a large picture of the selected one.
/// Keys, arrows, a swipe on the picture and a click on a tile move the selection; a double click proceeds.
class TileScreen : public menu::MenuScreen {
 public:
  void Left() override { Step(false); }
  void Right() override { Step(true); }

  void MouseClick(const platform::Item& item, platform::Point position) override;
  void MouseRelease(const platform::Item& item, platform::Point position) override;
  void MouseDoubleClick(const platform::Item& item, platform::Point position) override;
  void MouseDeactivate(const platform::Item& item) override;

 protected:
  static constexpr double TileWidth = 132;
  static constexpr double TileStep = 148;

  /// The layout has the screen's name.
  TileScreen(menu::Context& game, menu::ScreenId id);

  /// Adds the arrows to `Items`, halfway between `picture` and the screen's edges, and lets it be swiped.
  void AddArrowsAround(const platform::Item& picture);
  /// Tells the lobby of a choice, if the active mode is played in one.
  void ShareWithLobby(std::string_view key, std::string_view value) const;

  /// Makes the selected tile's entry the current one, and shows it.
  virtual void ShowSelection() = 0;
  /// The buttons of the overlay that covers the screen, if one does.
  [[nodiscard]] virtual menu::ItemList* OverlayButtons() { return nullptr; }
  /// Acts on the id of a released item other than a tile.
  virtual void Goto(std::string_view id);

  const platform::Item ItemsPanel = Main->Child("Items");
  menu::ItemList Tiles{Game};
  /// The buttons.
  menu::ItemList Items{Game};

 private:
  void Step(bool next);
  void Change(bool next);
  /// False for an item that is no tile, or one under an overlay.
  bool SelectTile(const platform::Item& item);

  ArrowButtons Arrows;
  menu::Swipe Slider{Game, Lifetime};
};

}  // namespace frontend
