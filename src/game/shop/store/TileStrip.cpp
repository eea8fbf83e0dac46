/*
 * Lays out one category's shop items as a row of tiles and slides that row sideways under the
 * pointer. Press opens a drag, Release or LetGo ends the hold, and Update then either follows the
 * pointer or lets the row coast and settle between its limits. While such a drag exists, the
 * position is written per category to the shared shop state, from which ResetSwipe restores it at
 * the next Fill.
 */
#include "game/shop/store/TileStrip.h"

#include <cmath>
#include <utility>

#include "game/core/Arithmetic.h"
#include "game/menu/Context.h"
#include "game/menu/SharedState.h"
#include "game/menu/tiles/PictureTiles.h"
#include "game/shop/store/Categories.h"

namespace shop {
namespace {

constexpr double TileStep = 160;
constexpr int MostTilesAtRest = 8;
/// Between the edge of the screen and the end of a row that is scrolled all the way.
constexpr double EndMargin = 50;
/// A pointer that travels this far is dragging, not choosing a tile.
constexpr double DragDistance = 10;
constexpr double SettleRate = 7;
constexpr double SlowestCoast = 1;

}  // namespace

void TileStrip::Fill(menu::ShopCategory category, const Shelf& shelf) {
  Category = category;
  ShopItems.Clear();
  for (content::ShopItem* item : shelf.Items) {
    ShopItems.Add<menu::MenuShop>("menushop", Strip, "Elements/MenuShop.rvMenu", *item);
  }
  ShopItems.Active = shelf.Selected;
  ShopItems.Format(0, 0, TileStep, 0);
  ResetSwipe();
}

void TileStrip::ResetSwipe() {
  if (!Scrolls()) {
    SetX(Game.VirtualSize().Width / 2);
    return;
  }
  const auto& remembered = Game.Shared.Shop.SwipeX;
  SetX(remembered.contains(Category) ? remembered.at(Category) : LeftLimit());
}

content::ShopItem* TileStrip::SelectedItem() const {
  const auto* tile = ShopItems.Selected<menu::MenuShop>();
  return tile ? &tile->ShopItem : nullptr;
}

void TileStrip::Press(const platform::Item& item) {
  // Any press forgets the last drag, or one long drag would keep every later tap from selecting.
  SwipeMoved = 0;
  if (item == Strip) {
    Swipe = Drag{.PrevMouseX = Game.Host.Layouts.PointerPosition().X};
  }
}

void TileStrip::Release(const platform::Item& item) {
  // A tap may wobble a little: below 10 units of travel it still selects, from there on it counts
  // as a drag.
  if (SwipeMoved < DragDistance) {
    ShopItems.SetSelection(item);
  }
  if (LetGo(item)) {
    Game.PlaySound(menu::SelectionSound);
  }
}

bool TileStrip::LetGo(const platform::Item& item) {
  if (item != Strip || !Swipe) {
    return false;
  }
  Swipe->SwipeHold = false;
  return true;
}

void TileStrip::Update(double elapsedTime) {
  // A row that was never pressed, or one that fits, keeps its place and writes nothing to the
  // shared state.
  if (!Swipe || !Scrolls()) {
    return;
  }
  if (Swipe->SwipeHold) {
    Follow();
  } else {
    Settle(elapsedTime);
  }
  Game.Shared.Shop.SwipeX[Category] = Strip->Position().X;
}

void TileStrip::Follow() {
  const double pointerX = Game.Host.Layouts.PointerPosition().X;
  // Previous minus current: a pointer going from 300 to 280 gives 20, and the strip moves 20 to
  // the left.
  Swipe->SwipeDeltaX = std::exchange(Swipe->PrevMouseX, pointerX) - pointerX;
  SwipeMoved += std::abs(Swipe->SwipeDeltaX);
  SetX(Strip->Position().X - Swipe->SwipeDeltaX);
}

void TileStrip::Settle(double elapsedTime) {
  const double x = Strip->Position().X;
  const double share = SettleRate * elapsedTime;
  double& speed = Swipe->SwipeDeltaX;
  // The left limit is the larger number. A strip 2000 wide on a screen of 1280 rests between 1050
  // and 230.
  if (x > LeftLimit() || x < RightLimit()) {
    SetX(core::Lerp(x, x > LeftLimit() ? LeftLimit() : RightLimit(), share));
    speed = 0;
  } else if (speed != 0) {
    // The speed is a distance per update, while its decay depends on the elapsed time.
    speed = core::Lerp(speed, 0, share);
    if (std::abs(speed) < SlowestCoast) {
      // `speed` refers into `Swipe`, so nothing may use it after this.
      Swipe.reset();
    } else {
      SetX(x - speed);
    }
  }
}

bool TileStrip::Scrolls() const { return ShopItems.Count() > MostTilesAtRest; }

double TileStrip::LeftLimit() const { return Strip->GetSize().Width / 2 + EndMargin; }

double TileStrip::RightLimit() const { return Game.VirtualSize().Width - LeftLimit(); }

void TileStrip::SetX(double x) { Strip->SetPosition({x, Strip->Position().Y}); }

}  // namespace shop
