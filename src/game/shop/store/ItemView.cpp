/*
 * Fills the shop's text, price and picture panels for the selected item, and slides them between a
 * layout with the details and one without. A package, an exhibit and an empty shelf go through the
 * same steps: size the back panel, switch the Info button, write the description. The button's
 * enabled flag doubles as the mark that a package is showing, and decides whether the details may
 * open. Panel positions follow from the Detailed flag and the screen's width alone, so they can be
 * worked out again at any moment.
 */
#include "game/shop/store/ItemView.h"

#include <string>

#include "game/content/ShopItem.h"
#include "game/core/LayoutConstants.h"
#include "game/menu/Context.h"
#include "game/menu/Looks.h"
#include "game/menu/widgets/MenuLabel.h"
#include "game/menu/widgets/MenuRichPanel.h"

namespace shop {
namespace {

using platform::Placement;

constexpr platform::Point LeftCenter{core::Left, core::Center};
constexpr platform::Point Middle{core::Center, core::Center};

/// Where a panel stands without the details, and with them on a narrow and on a wide screen.
struct Slide {
  std::string_view Panel;
  Placement Hidden;
  Placement Narrow;
  Placement Wide;
};

// Hidden means that the details are hidden, not the panel. Items goes from x 64 to -400 when the
// details come in, while Buy_now_details_panel2 comes from -600 to 60.
constexpr Slide Slides[] = {
    {.Panel = "Items",
     .Hidden = {{64, 0}, LeftCenter, LeftCenter},
     .Narrow = {{-400, 0}, LeftCenter, LeftCenter},
     .Wide = {{-400, 0}, LeftCenter, LeftCenter}},
    {.Panel = "SelectionBig",
     .Hidden = {{683, 0}, Middle, LeftCenter},
     .Narrow = {{0, 0}, LeftCenter, {core::Right, core::Center}},
     .Wide = {{300, 0}, Middle, LeftCenter}},
    {.Panel = "ExtraDetails",
     .Hidden = {{0, 140}, LeftCenter, {core::Right, core::Top}},
     .Narrow = {{0, 140}, Middle, {core::Center, core::Top}},
     .Wide = {{580, 140}, LeftCenter, {core::Left, core::Top}}},
    {.Panel = "Buy_now_details_panel2",
     .Hidden = {{-600, 0}, LeftCenter, LeftCenter},
     .Narrow = {{60, 0}, LeftCenter, LeftCenter},
     .Wide = {{60, 0}, LeftCenter, LeftCenter}},
};

constexpr platform::Tween SlidePace{2, core::Sine};
constexpr platform::Tween DetailsFadeIn{1, core::Sine};
// The limit itself counts as narrow: a width of 1360 takes the Narrow placement, 1361 the Wide
// one.
constexpr double WidestNarrowScreen = 1360;

constexpr platform::Size WideBackPanel{1358, 302};
constexpr platform::Size NarrowBackPanel{420, 302};

/// What the description leaves of the screen's width, for the margins and the price.
constexpr double DescriptionInset = 320;
constexpr double DescriptionHeight = 100;
constexpr double DescriptionDrop = 120;
constexpr double FlashDelay = 0.5;

}  // namespace

// Description and ExtraDetails are looked up through Menu in their member initializers, so Menu
// must stay declared before them.
ItemView::ItemView(menu::Context& game, const platform::Item& root, menu::MenuLabel& infoButton)
    : Game(game), Menu(root), InfoButton(infoButton) {}

void ItemView::UpdatePackage(const content::ShopItem& package) {
  ShowBackPanel(true);
  ChangeCenterButton(true);
  UpdateDescription(&package);
  UpdateDetails(package);
  for (const std::string_view mark : {"Buy_now", "New_content_message"}) {
    Menu->Child(mark)->SetColor(menu::ShownIf(package.NewInShop));
  }
  Menu->Child("ChapterTitle")->SetText(package.Title);
  if (package.Texture) {
    Menu->Child("ChapterImage")->SetImage(package.Texture);
  }
}

void ItemView::ShowExhibit(const content::ShopItem& item) {
  ShowBackPanel(false);
  ChangeCenterButton(false);
  UpdateDescription(&item);
}

// Also empties and closes the details, which could otherwise still describe the last package.
void ItemView::ShowNoItems() {
  ShowBackPanel(false);
  ChangeCenterButton(false);
  UpdateDescription(nullptr);
  Menu->Child("Details_Text_extra")->Clear();
  HideDetails();
}

void ItemView::UpdateDescription(const content::ShopItem* item) {
  Menu->Child("Shop_NoItems")->SetColor(menu::ShownIf(!item));
  Description->SetText(item ? item->ShopDescription : "");
  // An empty category and a price of 0 both show "-.--" instead of a number.
  const bool priced = item && item->ShopPriceCoins > 0;
  Menu->Child("Details_Text_PRICE")->SetText(priced ? std::to_string(item->ShopPriceCoins) : "-.--");
}

void ItemView::UpdateDetails(const content::ShopItem& package) {
  menu::MenuRichPanel lines(Menu->Child("Details_Text_extra"));
  // The panel is reused from package to package, so the lines of the one before must go first.
  lines.Clear();
  for (const content::InfoLine& line : package.InfoLines) {
    const menu::MenuRichPanel::Advance advance{{line.SpacePercX, line.SpacePercY},
                                               {line.SpaceX, line.SpaceY}};
    line.ColorFunc(lines.AddTextLine(Game.Translate(line.Text), line.Template, advance));
  }
}

void ItemView::ShowBackPanel(bool shown) {
  Menu->Child("SelectionBig_BackPanelChild")->SetSize(shown ? WideBackPanel : NarrowBackPanel);
  Menu->Child("SelectionBig")->SetAlpha(shown ? 1 : 0);
}

void ItemView::ChangeCenterButton(bool shown) {
  InfoButton.Enabled = shown;
  InfoButton.Panel->SetColor(menu::ShownIf(shown));
}

void ItemView::ShowDetails() {
  // Without a package there is nothing to tell, and no button to bring the categories back.
  if (!InfoButton.Enabled) {
    return;
  }
  SetDetails(true);
  ExtraDetails->AnimateColor(core::White, DetailsFadeIn);

  const platform::Item flash = Menu->Child("Buy_now_details_text2_flash");
  // Hidden first, so that a flash from an earlier opening does not show during the delay. The
  // callback holds its own copy of the item and uses no member of this view.
  flash->SetColor(core::Invisible);
  Lifetime.After(Game.GameThread, FlashDelay, [flash] {
    flash->SetFadeRate(1);
    menu::Flash(flash, core::Invisible);
  });
}

void ItemView::HideDetails() {
  SetDetails(false);
  ExtraDetails->AnimateColor(core::Invisible, SlidePace);
}

// Detailed has to be set before MovePanels, which reads it to choose the placements.
void ItemView::SetDetails(bool shown) {
  Detailed = shown;
  InfoButton.SetText(shown ? "button_noinfo" : "button_info");
  Description->SetPosition({0, shown ? DescriptionDrop : 0});
  MovePanels();
}

void ItemView::MovePanels() {
  const bool wide = Game.VirtualSize().Width > WidestNarrowScreen;
  for (const Slide& slide : Slides) {
    const Placement& detailed = wide ? slide.Wide : slide.Narrow;
    Menu->Child(slide.Panel)->MoveTo(Detailed ? detailed : slide.Hidden, SlidePace);
  }
}

// At a width of 1366 the description becomes 1366 - 320 = 1046 wide. The panels move too, since
// the new width may lie on the other side of the narrow limit.
void ItemView::FitToScreen() {
  Description->SetSize({Game.VirtualSize().Width - DescriptionInset, DescriptionHeight});
  MovePanels();
}

}  // namespace shop
