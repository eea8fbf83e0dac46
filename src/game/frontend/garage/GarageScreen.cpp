/*
 * Runs the behaviour that car select and driver select have in common. Keys and mouse both end in
 * Choose or ChooseSkin, which the derived screen implements, while Proceed either goes on or, with
 * the confirm dialog open, jumps to the shop. The display is not touched by the choice itself:
 * RefreshDisplay rebuilds it from the selection in a deferred step. While the confirm dialog is
 * visible, it takes the input and the strips behind it do not react.
 */
#include "game/frontend/garage/GarageScreen.h"

#include "game/content/Content.h"
#include "game/core/Arithmetic.h"
#include "game/core/Text.h"
#include "game/frontend/garage/Previews.h"
#include "game/menu/ButtonRow.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Looks.h"
#include "game/menu/Navigator.h"
#include "game/menu/SharedState.h"
#include "game/menu/tiles/GarageTiles.h"
#include "platform/LevelSession.h"

namespace frontend {
namespace {

constexpr double SwatchStep = 72;
/// The shop button, which starts out hidden, holds the buttons' selection until the pointer takes it.
constexpr int ShopButtonPosition = 1;
constexpr double SlowFade = 1;
// The two banner colours differ in alpha alone, so the fade between them keeps its hue.
constexpr platform::Color BannerShown{1, 0.75F, 0, 1};
constexpr platform::Color BannerHidden{1, 0.75F, 0, 0};

}  // namespace

// The names are kept by reference and have to outlive the screen, which is why the derived screen
// passes a static object.
GarageScreen::GarageScreen(menu::Context& game, const Names& names)
    : MenuScreen(game, names.Screen, menu::ScreenName(names.Screen)),
      Mode(*game.Content.ActiveGameMode),
      Own(names) {
  menu::Prime(SkinsPanel, SlowFade, core::Halfblack);
  menu::Prime(NewCarPanel, SlowFade, BannerHidden);

  menu::AddBackButton(Items, Main);
  WayOn.AddButtons(Items, Main);
  Items.Add<menu::MenuImageHighlight>("center", Main->Child("CenterButton"), Own.CenterTemplate,
                                      Game.Shared.Textures.Tex_FlashGlow);
  Arrows.Add(Game, Items, Main);
  Items.Active = ShopButtonPosition;
  Items.Format(0, 0, 0, ProceedOrShop::ButtonStep);

  // The refresh has to be deferred here: it calls pure virtual methods, and the derived part of
  // the object does not exist until this constructor has returned.
  ScheduleRefresh();
  UpdateCoincount();
}

// Wraps the skin number into the paints on sale: with 5 paints, skin 7 gives position 2. Without
// paints the result is 0, which also avoids a division by zero.
int GarageScreen::SkinPosition() const {
  const auto& skins = Selected().ShopPaints;
  return skins.empty() ? 0 : core::Mod(Skin(), skins.size());
}

bool GarageScreen::SkinBought() const { return Selected().IsPaintBought(SkinPosition()); }

bool GarageScreen::Ready() const { return Selected().Bought && Selected().Available && SkinBought(); }

// A single skin leaves nothing to pick, and an item that is still locked hides its skins.
bool GarageScreen::OffersSkins() const { return SkinCount() > 1 && Selected().Available; }

// With the confirm dialog open, the first press just closes it and the screen stays. The dialog's
// "no" button comes through here as well.
void GarageScreen::Back() {
  if (WayOn.Confirm.Visible()) {
    WayOn.Confirm.Hide();
    return;
  }
  FadeOut();
  Game.Menus.ScrapClose();
  GoBack();
}

// With the confirm dialog open, this is its "yes", whichever of its buttons is highlighted.
void GarageScreen::Proceed() {
  if (WayOn.Confirm.Visible()) {
    JumpToShop();
  } else if (WayOn.ProceedOffered() && Ready()) {
    // The button may be a step behind the selection: a key in the same frame may have moved on to something
    // that is not the player's.
    GoOn();
  }
}

void GarageScreen::MouseClick(const platform::Item& item, platform::Point /*position*/) {
  (WayOn.Confirm.Visible() ? WayOn.Confirm.Items : Items).SetSelection(item);
}

// Actions happen on release, while the press in MouseClick just moves the highlight. The strips
// are asked before the buttons, and an item that belongs to neither strip is passed to Goto by its
// id.
void GarageScreen::MouseRelease(const platform::Item& item, platform::Point /*position*/) {
  if (WayOn.Confirm.Visible()) {
    if (item->Id() == "no") {
      Back();
    } else if (item->Id() == "yes") {
      Proceed();
    }
  } else if (Swatches.GetClickedMenuItem(item)) {
    // The selection is set first because the next line reads the clicked position from Active.
    Swatches.SetSelection(item);
    ResetSkin(Swatches.Active);
    SkinPanelFlash();
  } else if (Roster.GetClickedMenuItem(item)) {
    Roster.SetSelection(item);
    if (ReloadsOnClick() || Roster.Active != RosterPosition()) {
      Choose(Roster.Active);
    }
  } else {
    Goto(item->Id());
  }
}

void GarageScreen::MouseDeactivate(const platform::Item& /*item*/) {
  WayOn.Confirm.Items.ClearSelection();
  Items.ClearSelection();
}

void GarageScreen::Goto(std::string_view id) {
  if (id == "back") {
    Back();
  } else if (id == "proceed") {
    Proceed();
  } else if (id == "center" && OffersSkins()) {
    NextSkin();
  } else if (id == "left") {
    Left();
  } else if (id == "right") {
    Right();
  } else if (id == "goto_shop") {
    WayOn.Ask();
  }
}

void GarageScreen::StepRoster(int direction) {
  if (!WayOn.Confirm.Visible()) {
    Arrows.Flash(direction > 0);
    // The roster wraps at both ends: with 5 entries, a step left from 0 gives Mod(-1, 5) = 4, and
    // a step right from 4 gives 0.
    Choose(core::Mod(RosterPosition() + direction, Roster.Count()));
  }
}

void GarageScreen::StepSkin(int direction) {
  if (!WayOn.Confirm.Visible()) {
    // With 4 skins, a step up from 3 gives 0. The lower bound of 1 keeps the divisor from being
    // zero when there are no skins, and the result is then 0.
    ChooseSkin(core::Mod(Skin() + direction, std::max(SkinCount(), 1)));
    SkinPanelFlash();
  }
}

void GarageScreen::ResetSkin(int skin) {
  if (ReloadsOnClick() || skin != Skin()) {
    ChooseSkin(skin);
  }
}

void GarageScreen::SkinPanelFlash() { menu::Flash(SkinsPanel, core::Halfblack, core::SelectDarkOrange); }

// Picks the shop page for what is missing. An unbought car or driver comes before its unbought
// skin, and a theme package comes before a single sale. The selection is passed on in the shared
// shop state, which has to be filled before OpenShop.
void GarageScreen::JumpToShop() {
  using enum menu::ShopCategory;
  WayOn.Confirm.Hide();
  menu::ShopSelection& shop = Game.Shared.Shop;
  const content::GarageItem& item = Selected();
  if (!item.Bought) {
    const std::optional<int> package = Mode.GetPackageIndex(item);
    shop.ActiveCategory = package ? Packages : Own.SoldSingly;
    if (package) {
      shop.Package_SelectedPackage = *package;
    }
    PreselectInShop(package.has_value());
    Game.Host.Session.TriggerTarget(package ? RoomTarget : Own.Target);
  } else if (!SkinBought()) {
    shop.ActiveCategory = PaintPackages;
    // A skin that is in no paint package opens the shop at package 0.
    shop.PaintPackage_SelectedPackage = Mode.GetPaintPackageIndex(item, SkinPosition()).value_or(0);
    Game.Host.Session.TriggerTarget(RoomTarget);
  }

  ReleasePreviews();
  FadeOut();
  Game.Menus.ScrapClose();
  // The flag is true for theme packages and paint packages, and false for the category of single
  // items.
  Game.Navigator.OpenShop(Id, shop.ActiveCategory != Own.SoldSingly);
}

// The refresh reads the selection when it runs, so it shows the latest choice even if that changed
// after the call.
void GarageScreen::ScheduleRefresh() {
  Lifetime.Defer(Game.GameThread, [this] { RefreshDisplay(); });
}

void GarageScreen::RefreshDisplay() {
  const bool forSale = !Selected().Bought || !SkinBought();
  WayOn.Offer(Ready(), forSale);
  // The banner is stricter than forSale: for an owned item with an unbought skin, the screen can
  // hold it back through SkinOnSale, while the shop button is still offered.
  const bool banner = !Selected().Bought || (!SkinBought() && SkinOnSale());
  NewCarPanel->FadeTo(banner ? BannerShown : BannerHidden);
  Menu->Child("LockedImage")->SetColor(menu::ShownIf(!Selected().Available));
  Roster.SetSelection(Roster.GetItem(RosterPosition())->Item);
  ShowInfo();
  ShowSwatches();
  ShowSelection();
}

// An unavailable item shows the text on how it unlocks, with the chapter number filled in, and
// this takes precedence over any sales text. An empty text hides the panel behind it.
void GarageScreen::ShowInfo() {
  const content::GarageItem& item = Selected();
  const std::string_view lockedKey = item.Bought ? Own.LockedInfo : Own.NotBoughtLockedInfo;
  const std::string info =
      item.Available ? SalesInfo() : core::FormatText(Game.Translate(lockedKey), {item.ChapterUnlockInt});
  Menu->Child("InfoTextPanel")->SetColor(menu::ShownIf(!info.empty()));
  Menu->Child("InfoText")->SetText(info);
}

void GarageScreen::ShowSwatches() {
  // Clearing comes before the early return, so the swatches of the previous selection do not
  // linger when the new one offers none.
  Swatches.Clear();
  Menu->Child(Own.Skins)->SetColor(menu::ShownIf(OffersSkins()));
  if (!OffersSkins()) {
    return;
  }
  const platform::Item panel = Menu->Child(Own.SkinItems);
  const platform::Texture picture = Game.Host.Textures.Load(Own.SwatchPicture);
  for (int skin = 0; skin < SkinCount(); ++skin) {
    auto& swatch = Swatches.Add<menu::MenuCarSkin>(Own.SwatchId, panel, "Elements/CarSkin_Template.rvMenu");
    swatch.SetPicture(picture);
    swatch.Locked = !IsSwatchBought(skin);
    // A locked swatch keeps its own colour. Picture, lock and colour are all set before Init is
    // called.
    if (!swatch.Locked) {
      swatch.Color = core::White;
    }
    swatch.Init();
  }
  // The count is above 1 here, as OffersSkins has checked, so the wrap never divides by zero.
  Swatches.Active = core::Mod(Skin(), SkinCount());
  Swatches.Format(0, 0, SwatchStep, 0);
}

}  // namespace frontend
