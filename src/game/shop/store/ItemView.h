#pragma once

#include "game/core/Scope.h"
#include "platform/Layouts.h"

namespace content {
class ShopItem;
}
namespace menu {
struct Context;
class MenuLabel;
}  // namespace menu

namespace shop {

/// What the shop's panels say about the selected item: its picture, description, price and details.
class ItemView {
 public:
  /// `root` is the root of the shop's layout.
  ItemView(menu::Context& game, const platform::Item& root, menu::MenuLabel& infoButton);

  /// A package, with its picture and an Info button.
  void UpdatePackage(const content::ShopItem& package);
  /// Something that stands in the garage, of which the panels leave the view free.
  void ShowExhibit(const content::ShopItem& item);
  void ShowNoItems();

  /// Slides the details panel in and the category list out, or the other way round.
  void ShowDetails();
  void HideDetails();
  [[nodiscard]] bool DetailsVisible() const { return Detailed; }

  /// Follows a change of the screen's width.
  void FitToScreen();

 private:
  /// Null stands for an empty category.
  void UpdateDescription(const content::ShopItem* item);
  void UpdateDetails(const content::ShopItem& package);
  void ShowBackPanel(bool shown);
  void ChangeCenterButton(bool shown);
  void SetDetails(bool shown);
  void MovePanels();

  menu::Context& Game;
  const platform::Item Menu;
  menu::MenuLabel& InfoButton;
  const platform::Item Description = Menu->Child("Buy_now_details_text");
  const platform::Item ExtraDetails = Menu->Child("ExtraDetails");
  bool Detailed = false;
  core::Scope Lifetime;
};

}  // namespace shop
