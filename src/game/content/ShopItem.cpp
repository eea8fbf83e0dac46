/*
 * Fills the part shared by shop items, deriving both text keys from the stem.
 */
#include "game/content/ShopItem.h"

namespace content {

ShopItem::ShopItem(const Environment& environment, const std::string& stem)
    : Name(stem),
      ShopDescription(environment.Translate(stem + "_ShopDescription")),
      ShopDetails(environment.Translate(stem + "_ShopDetails")),
      Env(environment) {}

}  // namespace content
