#pragma once

#include <optional>

#include "game/menu/ShopSelection.h"
#include "game/menu/lists/ItemList.h"

namespace content {
class ShopItem;
}

namespace shop {

struct Shelf;

/// The row of tiles of one category. A short row is centred; a long one can be dragged sideways.
class TileStrip {
 public:
  TileStrip(menu::Context& game, platform::Item strip) : Game(game), Strip(std::move(strip)) {}

  void Fill(menu::ShopCategory category, const Shelf& shelf);
  /// Centres a short row, and puts a long one where the player left it.
  void ResetSwipe();

  /// Null on an empty shelf.
  [[nodiscard]] content::ShopItem* SelectedItem() const;
  [[nodiscard]] int SelectedPosition() const { return ShopItems.Active; }

  /// A press on the strip itself starts a drag.
  void Press(const platform::Item& item);
  /// Selects a tile unless the pointer was dragged there, and lets go of the strip.
  void Release(const platform::Item& item);
  /// Lets go, if `item` is the strip, and tells whether a drag is under way.
  bool LetGo(const platform::Item& item);
  void Update(double elapsedTime);

 private:
  struct Drag {
    bool SwipeHold = true;
    double PrevMouseX = 0;
    /// Leftwards, in the last frame; after the release, the speed at which the strip coasts.
    double SwipeDeltaX = 0;
  };

  [[nodiscard]] bool Scrolls() const;
  [[nodiscard]] double LeftLimit() const;
  [[nodiscard]] double RightLimit() const;
  void SetX(double x);
  void Follow();
  void Settle(double elapsedTime);

  menu::Context& Game;
  const platform::Item Strip;
  menu::ItemList ShopItems{Game};
  menu::ShopCategory Category{};
  std::optional<Drag> Swipe;
  /// How far the pointer travelled in the latest drag.
  double SwipeMoved = 0;
};

}  // namespace shop
