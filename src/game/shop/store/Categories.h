#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/menu/ShopSelection.h"

namespace content {
class ShopItem;
}
namespace menu {
struct Context;
}

namespace shop {

/// How a category shows its selected item.
enum class Display { Picture, Car, Driver };

/// What a category has for sale.
struct Shelf {
  std::vector<content::ShopItem*> Items;
  /// The position of the remembered item, or of the one that takes its place.
  int Selected = 0;
};

struct Category {
  menu::ShopCategory Which;
  /// The command that shows it.
  std::string_view Id;
  /// The key of its label; empty for one that is not in the category list.
  std::string_view Label;
  /// The position of the label that is lit while it shows.
  int Highlight;
  shop::Display Display;

  /// Lists what is for sale now.
  Shelf (*Stock)(menu::Context& game);
  /// Keeps the selected item, which is null on an empty shelf, and its position for the next visit.
  void (*Remember)(menu::ShopSelection& memory, content::ShopItem* item, int position);

  /// Only for paints and outfits: whose are on the shelf, and the cars or drivers that the arrows step
  /// through.
  menu::PaintSelection menu::ShopSelection::*Wardrobe = nullptr;
  std::vector<content::GarageItem*> (*Owners)(menu::Context& game) = nullptr;
};

/// Those with a label come first, in the order of the category list.
std::span<const Category> Categories();
const Category& GetCategory(menu::ShopCategory which);
/// Null for any other command.
const Category* FindCategory(std::string_view id);

/// Puts the paints or outfits of the next (1) or previous (-1) car or driver on the category's shelf.
void StepOwner(menu::Context& game, const Category& category, int direction);

}  // namespace shop
