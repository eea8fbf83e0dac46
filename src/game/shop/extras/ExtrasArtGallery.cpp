/*
 * Lays the gallery's 14 images out in rows of 5, moves a selection over them, and shows the chosen
 * one on a screen of its own. The gallery leaves its textures in shared state together with the
 * number of the chosen image, where the image screen picks both up. Going back to the extras menu
 * clears the textures.
 */
#include "game/shop/extras/ExtrasArtGallery.h"

#include <fmt/core.h>

#include "game/core/Arithmetic.h"
#include "game/menu/SharedState.h"
#include "game/menu/tiles/PictureTiles.h"

namespace shop {
namespace {

using menu::ScreenId;

constexpr int ImageCount = 14;
constexpr int ImagesPerRow = 5;
constexpr platform::Point FirstImage{14, 100};
constexpr double ImageStep = 180;

}  // namespace

ExtrasArtGallery::ExtrasArtGallery(menu::Context& game)
    : SideScreen(game, ScreenId::ExtrasArtGallery, "ExtrasArtGallery"),
      Row(Game.Shared.Extras.ExtrasArtGallerySelectionRow),
      Column(Game.Shared.Extras.ExtrasArtGallerySelectionColumn) {
  std::vector<platform::Texture> textures;
  for (int image = 0; image < ImageCount; ++image) {
    // Images 0, 5 and 10 open a row, giving rows of 5, 5 and 4 in `Items1` to `Items3`.
    if (image % ImagesPerRow == 0) {
      Rows.emplace_back(Game);
    }
    textures.push_back(Game.Host.Textures.Load(fmt::format("{}_ArtImage.RVT", image + 1)));
    Rows.back().Add<menu::MenuImage>("", Main->Child(fmt::format("Items{}", Rows.size())),
                                     "Elements/ImageSelect_Template.rvMenu", textures.back());
  }
  Game.Shared.Extras.ArtTextures = std::move(textures);
  ChangeRow();
}

void ExtrasArtGallery::ChangeRow() {
  for (menu::ItemList& row : Rows) {
    row.Active = &row == &Rows[Row] ? Column : menu::ItemList::NoSelection;
    row.Format(FirstImage.X, FirstImage.Y, ImageStep, 0);
  }
}

void ExtrasArtGallery::StepRow(int direction) {
  // Skips rows too short for the column: from the fifth image of the second row, a step down
  // passes the third row of 4 and lands on the first. The loop ends because the row it started
  // from has that column.
  do {
    Row = core::Mod(Row + direction, Rows.size());
  } while (Column >= Rows[Row].Count());
  ChangeRow();
  Click();
}

void ExtrasArtGallery::StepColumn(void (menu::ItemList::*step)()) {
  (Rows[Row].*step)();
  Column = Rows[Row].Active;
}

void ExtrasArtGallery::Proceed() {
  // Counts from 1 as the file names do: row 2, column 3 gives 3 + 10 + 1 = 14, the last image.
  Game.Shared.Extras.SelectedArtImage = Column + ImagesPerRow * Row + 1;
  Leave(ScreenId::ExtrasArtImage);
  Click();
}

void ExtrasArtGallery::Back() {
  Game.Shared.Extras.ArtTextures.clear();
  TurnTo(ScreenId::ExtrasMenu);
}

ExtrasArtImage::ExtrasArtImage(menu::Context& game)
    : SideScreen(game, ScreenId::ExtrasArtImage, "ExtrasArtImage") {
  const menu::ExtrasSelection& extras = Game.Shared.Extras;
  // With no textures loaded the image is left as the layout has it.
  if (extras.SelectedArtImage <= std::ssize(extras.ArtTextures)) {
    Main->Child("ArtImage")->SetImage(extras.ArtTextures[extras.SelectedArtImage - 1]);
  }
}

}  // namespace shop
