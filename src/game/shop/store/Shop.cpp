/*
 * Runs the shop screen: it stocks the shelf of the active category, shows the selected item and
 * turns the ids of controls into commands. Goto is the central entry; it passes an id to the
 * purchase while a question is up or for "buy", and otherwise to Browse. The active category and
 * the remembered items live in the shared state, so they outlast this screen. Changes of category
 * or owner and restocking after a purchase all end in FillShopItems, which brings strip, buttons,
 * panels and garage into line. On leaving, the garage previews are closed before the next screen
 * gets its own.
 */
#include "game/shop/store/Shop.h"

#include "game/content/Content.h"
#include "game/menu/ButtonRow.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Looks.h"
#include "game/menu/Navigator.h"
#include "game/menu/SharedState.h"
#include "game/menu/widgets/MenuImageHighlight.h"
#include "game/menu/widgets/MenuLabel.h"
#include "game/shop/GetCoinsTapjoy.h"
#include "game/shop/store/Categories.h"

namespace shop {
namespace {

using menu::MenuLabel;
using menu::ScreenId;

/// On a screen this narrow, which is a phone's, the category labels stand further apart.
constexpr double WidestSmallScreen = 1023;
constexpr double CategoryStep = 50;
constexpr double SmallScreenCategoryStep = 60;

constexpr menu::ButtonSlot InfoSlot{"CenterButton", menu::templates::ButtonLeft};
constexpr platform::Point BuyButtonRaised{18, -48};

}  // namespace

// The order of the AddButton and AddArrow calls is the order in which the keys step through the
// buttons. Garage has already created the car preview that ListCarPaints needs, and the category
// rows must exist before FillShopItems lights one of them.
Shop::Shop(menu::Context& game, ScreenId previousMenu)
    : MenuScreen(game, ScreenId::Shop, "Shop", previousMenu),
      BackButton(menu::AddButton<MenuLabel>(Items, Main, menu::BackSlot, "back", "button_back")),
      CenterButton(menu::AddButton<MenuLabel>(Items, Main, InfoSlot, "info", "button_info")),
      BuyButton(menu::AddButton<MenuLabel>(Items, Main, menu::ProceedSlot, "buy", "button_buy")),
      ExtraLeftButton(AddArrow("left_extra", "ExtraLeftButton", Game.Shared.Textures.Tex_PijlLinks)),
      ExtraRightButton(AddArrow("right_extra", "ExtraRightButton", Game.Shared.Textures.Tex_PijlRechts)) {
  FadeIn();
  Items.DeactivateAll();
  for (const Category& category : Categories()) {
    // A category without a label gets no row, but FindCategory can still reach it by its command.
    if (!category.Label.empty()) {
      CategoryItems.Add<MenuLabel>(category.Id, Main->Child("Items"), menu::templates::Row, category.Label);
    }
  }
  Garage.ListCarPaints();
  FillShopItems(ActiveCategory());
  FitToScreen();
  UpdateCoincount();
}

menu::MenuImageHighlight& Shop::AddArrow(std::string_view id, std::string_view panel,
                                         const platform::Texture& texture) {
  return Items.Add<menu::MenuImageHighlight>(id, Main->Child(panel), menu::templates::Arrow, texture);
}

const Category& Shop::ActiveCategory() const { return GetCategory(Game.Shared.Shop.ActiveCategory); }

void Shop::FitToScreen() {
  FormatCategoryItems();
  Tiles.ResetSwipe();
  View.FitToScreen();
}

void Shop::FormatCategoryItems() {
  // The width is stored as well as used, because Update compares against it to notice a resize. A
  // width of 1023 gives a step of 60, 1024 a step of 50.
  const double width = Game.Shared.Resolutie = Game.VirtualSize().Width;
  CategoryItems.Format(0, 0, 0, width <= WidestSmallScreen ? SmallScreenCategoryStep : CategoryStep);
}

void Shop::FillShopItems(const Category& category) {
  Game.Content.ActiveGameMode = &Game.Content.Hurlbolt;
  // Set before the shelf is shown, because ShowSelection finds its category through this shared
  // value.
  Game.Shared.Shop.ActiveCategory = category.Which;
  CategoryItems.Active = category.Highlight;
  FormatCategoryItems();
  ShowExtraLeftRight(category.Wardrobe != nullptr);

  Tiles.Fill(category.Which, category.Stock(Game));
  ShowProceedButton(Tiles.SelectedItem() != nullptr);
  // On an empty shelf the Buy button is also disabled, not just made invisible, so the keys skip
  // it.
  if (!Tiles.SelectedItem()) {
    Till.Offer(nullptr);
  }
  ShowSelection();
}

void Shop::ShowExtraLeftRight(bool shown) {
  for (menu::MenuImageHighlight* arrow : {&ExtraLeftButton, &ExtraRightButton}) {
    arrow->Enabled = shown;
    arrow->Panel->SetColor(menu::ShownIf(shown));
  }
}

// Works on the button's panel and depends only on whether the shelf has an item. Whether that item
// may be bought is up to Till.Offer, which sets the enabled flag and the button's other parts.
void Shop::ShowProceedButton(bool shown) {
  BuyButton.Panel->SetPosition(shown ? BuyButtonRaised : platform::Point{});
  BuyButton.Panel->SetColor(menu::ShownIf(shown));
}

void Shop::RememberSelection() {
  ActiveCategory().Remember(Game.Shared.Shop, Tiles.SelectedItem(), Tiles.SelectedPosition());
}

// A picture category and an empty shelf both clear the garage; cars and drivers are put into it
// instead.
void Shop::ShowSelection() {
  const Category& category = ActiveCategory();
  const content::ShopItem* item = Tiles.SelectedItem();
  if (!item) {
    Garage.UnloadGarage();
    View.ShowNoItems();
  } else if (category.Display == Display::Picture) {
    Garage.UnloadGarage();
    View.UpdatePackage(*item);
  } else {
    // Picks the Showroom method once, so that the wardrobe and the plain case below can share it.
    const auto show = category.Display == Display::Car ? &Showroom::ShowCar : &Showroom::ShowCharacter;
    if (category.Wardrobe) {
      // The shelf holds paints or outfits, so the car or driver to load comes from the selection's
      // owner. Both pointers are dereferenced, so they must be set whenever such a shelf has a
      // selected item.
      const auto [owner, paint] = Game.Shared.Shop.*category.Wardrobe;
      (Garage.*show)(*owner, paint->PaintIndex);
    } else {
      (Garage.*show)(dynamic_cast<const content::GarageItem&>(*item), 0);
    }
    View.ShowExhibit(*item);
  }
}

void Shop::Goto(std::string_view id) {
  // While the overlay is up, every id goes to Answer, which ignores all but "yes" and "no".
  if (ConfirmVisible()) {
    Continue(Till.Answer(id, Tiles.SelectedItem()));
  } else if (id == "buy") {
    Continue(Till.Start(Tiles.SelectedItem()));
  } else {
    Browse(id);
  }
  UpdateCoincount();
}

void Shop::Browse(std::string_view id) {
  if (const Category* category = FindCategory(id)) {
    // The shelves of cars and drivers leave the garage in view.
    if (category->Which == menu::ShopCategory::Cars || category->Which == menu::ShopCategory::Characters) {
      View.HideDetails();
    }
    FillShopItems(*category);
    // Tested before the plain "info" and "back" branches: with the details open, the first "back"
    // closes them and the second leaves the shop.
    Game.PlaySound(menu::SelectionSound);
  } else if (View.DetailsVisible() && (id == "back" || id == "info")) {
    View.HideDetails();
    Game.PlaySound(menu::SelectionSound);
  } else if (id == "info") {
    View.ShowDetails();
    Game.PlaySound(menu::SelectionSound);
  } else if (id == "back") {
    Back();
  } else if (id == "menushop") {
    RememberSelection();
    ShowSelection();
  } else if (id == "buyitem") {
    Till.BuyItem(Tiles.SelectedItem());
  } else if (id == "left_extra" || id == "right_extra") {
    Step(id == "left_extra" ? -1 : 1, Tile::First);
  }
  // The branches above may have changed the selected item or the shelf, so the Buy button is set
  // again from what is selected now.
  Till.Offer(Tiles.SelectedItem());
}

void Shop::Step(int direction, Tile selected) {
  const Category& category = ActiveCategory();
  if (!ConfirmVisible() && category.Wardrobe) {
    StepOwner(Game, category, direction);
    // The extra arrows drop the remembered paint, while the Left and Right keys keep it. This has
    // to happen before the refill, which stocks the shelf from the shared selection.
    if (selected == Tile::First) {
      (Game.Shared.Shop.*category.Wardrobe).Paint = nullptr;
    }
    FillShopItems(category);
  }
}

// Answer has hidden the overlay by the time its sequel gets here, so Back is not blocked in
// RestockAndLeave.
void Shop::Continue(Purchase::Sequel sequel) {
  switch (sequel) {
    case Purchase::Sequel::Nothing:
      break;
    case Purchase::Sequel::GetCoins:
      FadeOut();
      Game.Menus.Open<GetCoinsTapjoy>(Id, *PreviousMenu).ShowConfirm();
      break;
    case Purchase::Sequel::ShowBundles:
      // Takes the same path as the category's own command, with its refill, sound and Buy button.
      Browse("bundles");
      break;
    case Purchase::Sequel::Restock:
      UpdateShopData();
      break;
    case Purchase::Sequel::RestockAndLeave:
      UpdateShopData();
      Back();
      break;
  }
}

// Paints are listed for bought cars only, so a car bought just now needs a new listing before the
// shelf is filled. The selection is stored last, as the refill may have moved it.
void Shop::UpdateShopData() {
  Garage.ListCarPaints();
  FillShopItems(ActiveCategory());
  RememberSelection();
}

void Shop::Update(double elapsedTime) {
  if (Game.VirtualSize().Width != Game.Shared.Resolutie) {
    FitToScreen();
  }
  Tiles.Update(elapsedTime);
}

// The keys move among the shop's own buttons, so they rest while the overlay covers them.
void Shop::Up() {
  if (!ConfirmVisible()) {
    Items.Prev();
  }
}

void Shop::Down() {
  if (!ConfirmVisible()) {
    Items.Next();
  }
}

void Shop::Proceed() {
  if (!ConfirmVisible()) {
    Goto(Items.GetSelectedID());
  }
}

// Garage.Close must come before the handover, because it resets the previews that the handover
// creates anew. The next screen opens last and finds the purchase already selected. A null car or
// driver leaves the player's earlier choice in place.
void Shop::Back() {
  if (ConfirmVisible()) {
    return;
  }
  FadeOut();
  Garage.Close();
  Game.Menus.ScrapClose();

  const Purchase::Record& bought = Till.Bought;
  if (PreviousMenu == ScreenId::CarSelect) {
    Garage.HandOverToCarSelect(bought.LastPurchasedCar);
  } else if (PreviousMenu == ScreenId::CharacterSelect) {
    Garage.HandOverToCharacterSelect(bought.LastPurchasedCharacter);
  } else if (PreviousMenu == ScreenId::ChapterSelect && bought.LastPurchasedChapter) {
    Game.Content.Hurlbolt.ActiveChapter = bought.LastPurchasedChapter;
  }
  Game.Navigator.Open(*PreviousMenu);
}

// A press only marks the control; its command runs on release.
void Shop::MouseClick(const platform::Item& item, platform::Point /*position*/) {
  if (Game.Shared.Shop.ActiveCategory == menu::ShopCategory::Bundles) {
    return;
  }
  if (ConfirmVisible()) {
    Till.Confirm.Items.SetSelection(item);
  } else {
    Items.SetSelection(item);
    Tiles.Press(item);
  }
}

void Shop::MouseRelease(const platform::Item& item, platform::Point /*position*/) {
  if (ConfirmVisible()) {
    Till.Confirm.Items.ClearSelection();
  } else {
    // The strip handles the release before Goto, which reads its selected item.
    Tiles.Release(item);
    Items.ClearSelection();
  }
  Goto(item->Id());
}

// Clears both lists, whichever had the press, and runs no command.
void Shop::MouseDeactivate(const platform::Item& item) {
  Items.ClearSelection();
  Till.Confirm.Items.ClearSelection();
  Tiles.LetGo(item);
}

}  // namespace shop
