#pragma once

#include "game/menu/lists/ListItem.h"

namespace content {
class Chapter;
class Mission;
class ShopItem;
class ShopPackage;
}  // namespace content

// Each tile reads its object once, as it is built.
namespace menu {

/// A picture that gets a frame and a pulsing glow while it is selected.
class PictureTile : public ListItem {
 public:
  void Activate(bool first) override;
  void Deactivate() override;

 protected:
  /// Without a texture, the child `image` keeps the template's picture.
  PictureTile(Context& game, const platform::Item& panel, std::string_view templateFile,
              std::string_view image, const platform::Texture& texture);

  void Mark(std::string_view child, bool shown) const;

  const platform::Item Image;
  const platform::Item Selection = Item->Child("Selection");
  const platform::Item Selection_Glow = Item->Child("Selection_Glow");
};

/// Shows the package that sells the chapter or, once there is none, the chapter's first stunt.
class MenuChapter : public PictureTile {
 public:
  MenuChapter(Context& game, const platform::Item& panel, std::string_view templateFile,
              content::Chapter& chapter);

  void Activate(bool first) override;
  void Deactivate() override;

  content::Chapter& Chapter;
};

/// A stunt with its medal or its lock.
class MenuRace : public PictureTile {
 public:
  MenuRace(Context& game, const platform::Item& panel, std::string_view templateFile, content::Mission& race);

  content::Mission& Race;
};

/// Something for sale, with its name, "new" mark and lock.
class MenuShop : public PictureTile {
 public:
  MenuShop(Context& game, const platform::Item& panel, std::string_view templateFile,
           content::ShopItem& shopItem);

  void Activate(bool first) override;

  content::ShopItem& ShopItem;
};

/// A package's picture alone.
class MenuShopPackage : public PictureTile {
 public:
  MenuShopPackage(Context& game, const platform::Item& panel, std::string_view templateFile,
                  content::ShopPackage& package);

  content::ShopPackage& Package;
};

/// Any picture; its glow is steady.
class MenuImage : public PictureTile {
 public:
  MenuImage(Context& game, const platform::Item& panel, std::string_view templateFile,
            const platform::Texture& texture);

  void Activate(bool first) override;
  void Deactivate() override;
};

}  // namespace menu
