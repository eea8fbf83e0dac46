#pragma once

#include <string>
#include <vector>

#include "game/content/Environment.h"
#include "game/content/InfoLine.h"
#include "platform/Textures.h"

namespace content {

/// What the shop shows or sells: a car, a driver, a paint, an outfit or a package.
class ShopItem {
 public:
  virtual ~ShopItem() = default;

  /// Makes the item owned. Paying and saving are the caller's.
  virtual void Buy() { Bought = true; }
  /// Null for paints and outfits.
  [[nodiscard]] platform::Texture GetTexture() const { return Texture; }

  std::string Name;
  /// Translation keys, except on packages, where they are translated already.
  std::string Title;
  std::string Description;
  /// Translated.
  std::string ShopDescription;
  std::string ShopDetails;
  /// 0 for paints and outfits, which are sold in packs only.
  int ShopPriceCoins = 0;
  bool NewInShop = false;
  /// Not for sale.
  bool Locked = false;
  bool Bought = false;
  bool ShopDetailsEnabled = false;
  bool ShopHideBoughtImage = false;
  platform::Texture Texture;
  /// Only packages have any.
  std::vector<InfoLine> InfoLines;

 protected:
  /// Names the item `stem` and looks up the shop texts whose keys begin with it.
  ShopItem(const Environment& environment, const std::string& stem);

  const Environment& Env;
};

}  // namespace content
