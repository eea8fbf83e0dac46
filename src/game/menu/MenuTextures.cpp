/*
 * Fills and empties the texture set that screens share, and has each shop upgrade load or drop its
 * own pictures along with it.
 */
#include "game/menu/MenuTextures.h"

#include "game/content/Content.h"
#include "game/menu/Context.h"
#include "game/menu/SharedState.h"

namespace menu {

void LoadTextures(Context& game) {
  platform::Textures& textures = game.Host.Textures;
  // Replaces the whole set in one assignment; UnloadTextures assigns an empty set in the same way.
  game.Shared.Textures = {
      .Tex_FlashGlow = textures.Load("FlashGlow.RVT"),
      .Tex_PijlLinks = textures.Load("Pijl_Links.RVT"),
      .Tex_PijlRechts = textures.Load("Pijl_Rechts.RVT"),
      .Logos = {textures.Load("Intro_voltra.RVT"), textures.Load("Intro_Qx.RVT")},
  };
  for (content::ShopUpgradeItem* upgrade : game.Content.ShopUpgradeItems) {
    upgrade->LoadTexture();
  }
}

void UnloadTextures(Context& game) {
  game.Shared.Textures = {};
  for (content::ShopUpgradeItem* upgrade : game.Content.ShopUpgradeItems) {
    upgrade->UnloadTexture();
  }
}

}  // namespace menu
