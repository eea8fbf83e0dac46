/*
 * Shows chapters, races, shop items and packages as pictures with a selection frame and a glow.
 * PictureTile supplies the picture, the selected look and Mark, which shows or hides a named
 * child. The derived tiles pick the texture and set their marks in their constructors, so a tile
 * does not follow later changes of its content and has to be built again.
 */
#include "game/menu/tiles/PictureTiles.h"

#include "game/content/Content.h"
#include "game/menu/Looks.h"

namespace menu {
namespace {

constexpr platform::Color SelectionGlow{1, 0.8F, 0, 0.5F};

platform::Texture PictureOf(const content::Chapter& chapter, const content::GameMode* mode) {
  // The package of the active game mode supplies the picture. Without a mode, or with a mode that
  // has no package for this chapter, the chapter's own first texture is used.
  const content::ShopPackage* package = mode ? mode->GetPackage(chapter) : nullptr;
  return package ? package->GetTexture() : chapter.GetTexture(0);
}

}  // namespace

PictureTile::PictureTile(Context& game, const platform::Item& panel, std::string_view templateFile,
                         std::string_view image, const platform::Texture& texture)
    : ListItem(game, panel, templateFile), Image(Item->Child(image)) {
  Selection_Glow->SetFadeRate(8);
  // An empty texture leaves the picture that the template brings.
  if (texture) {
    Image->SetImage(texture);
  }
}

void PictureTile::Activate(bool /*first*/) {
  Selection->FadeTo(core::White);
  // The loop runs until another colour change replaces it, so a derived Deactivate has to call the
  // base version or end the glow itself.
  Selection_Glow->AnimateColor(SelectionGlow, core::Looping(1, core::FullSine));
}

void PictureTile::Deactivate() {
  Selection->FadeTo(core::Invisible);
  Selection_Glow->AnimateColor(core::Invisible, {1, core::Sine});
}

void PictureTile::Mark(std::string_view child, bool shown) const {
  Item->Child(child)->FadeTo(ShownIf(shown));
}

MenuChapter::MenuChapter(Context& game, const platform::Item& panel, std::string_view templateFile,
                         content::Chapter& chapter)
    : PictureTile(game, panel, templateFile, "ChapterImage0",
                  PictureOf(chapter, game.Content.ActiveGameMode)),
      Chapter(chapter) {
  Mark("Locked", !chapter.Available());
}

void MenuChapter::Activate(bool first) {
  // The base handles the frame and the glow; the picture itself is dimmed only by this class, to
  // grey while unselected.
  PictureTile::Activate(first);
  Image->FadeTo(core::White);
}

void MenuChapter::Deactivate() {
  PictureTile::Deactivate();
  Image->FadeTo(core::Grey);
}

MenuRace::MenuRace(Context& game, const platform::Item& panel, std::string_view templateFile,
                   content::Mission& race)
    : PictureTile(game, panel, templateFile, "RaceImage", race.Texture), Race(race) {
  // The marks compare one GoalIndex with each medal, so an index that matches none of them hides
  // all three prizes.
  Mark("FirstPrize", race.GoalIndex == content::Mission::GoldMedal);
  Mark("SecondPrize", race.GoalIndex == content::Mission::SilverMedal);
  Mark("ThirdPrize", race.GoalIndex == content::Mission::BronzeMedal);
  Mark("Locked", !race.Available);
}

MenuShop::MenuShop(Context& game, const platform::Item& panel, std::string_view templateFile,
                   content::ShopItem& shopItem)
    : PictureTile(game, panel, templateFile, "ChapterImage0", shopItem.GetTexture()), ShopItem(shopItem) {
  Caption("ItemName", shopItem.Title);
  // The message starts invisible, so it fades in for a new item and never flashes up for an old
  // one.
  Prime(Item->Child("NewMessage"), 8, core::Invisible);
  Mark("NewMessage", shopItem.NewInShop);
  Mark("Locked", shopItem.Locked);
}

void MenuShop::Activate(bool first) {
  // The glow is set to white first, because the base then starts its loop on the same item; the
  // other way round, white would be set over the running loop.
  Selection_Glow->SetColor(core::White);
  PictureTile::Activate(first);
}

MenuShopPackage::MenuShopPackage(Context& game, const platform::Item& panel, std::string_view templateFile,
                                 content::ShopPackage& package)
    : PictureTile(game, panel, templateFile, "ChapterImage0", package.GetTexture()), Package(package) {
  // Packages share the template child with shop items but have no new-item flag here, so the
  // message is simply hidden.
  Item->Child("NewMessage")->SetColor(core::Invisible);
}

MenuImage::MenuImage(Context& game, const platform::Item& panel, std::string_view templateFile,
                     const platform::Texture& texture)
    : PictureTile(game, panel, templateFile, "RaceImage", texture) {}

// Replaces the base look without calling it: the glow fades to a steady colour and does not loop,
// so Deactivate needs only a plain fade to end it.
void MenuImage::Activate(bool /*first*/) {
  Selection->FadeTo(core::White);
  Selection_Glow->FadeTo(SelectionGlow);
}

void MenuImage::Deactivate() {
  Selection->FadeTo(core::Invisible);
  Selection_Glow->FadeTo(core::Invisible);
}

}  // namespace menu
