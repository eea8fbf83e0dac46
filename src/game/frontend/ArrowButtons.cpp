/*
 * Creates the left and right arrow images in a screen's item list and remembers where they are.
 */
#include "game/frontend/ArrowButtons.h"

#include "game/menu/SharedState.h"
#include "game/menu/Templates.h"

namespace frontend {

void ArrowButtons::Add(const menu::Context& game, menu::ItemList& list, const platform::Item& parent) {
  using menu::MenuImageHighlight;
  using menu::templates::Arrow;
  const menu::MenuTextures& pictures = game.Shared.Textures;
  // Flash goes through these pointers, which are null until this has run and rely on the list
  // keeping its items.
  LeftButton =
      &list.Add<MenuImageHighlight>("left", parent->Child("LeftButton"), Arrow, pictures.Tex_PijlLinks);
  RightButton =
      &list.Add<MenuImageHighlight>("right", parent->Child("RightButton"), Arrow, pictures.Tex_PijlRechts);
}

}  // namespace frontend
