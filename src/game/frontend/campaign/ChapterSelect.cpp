/*
 * Lets the player step through the chapters of the active mode and keeps the choice in the mode
 * itself, where the next screens find it. A change of tile ends in `ChangeChapter`, which
 * refreshes texts, pictures and the buttons that lead on. Two overlays can cover the screen, the
 * shop question and the tutorial popup; `Back`, `Proceed` and `Goto` look for them first and act
 * on the overlay instead of the screen.
 */
#include "game/frontend/campaign/ChapterSelect.h"

#include "game/content/Content.h"
#include "game/core/Text.h"
#include "game/menu/ButtonRow.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Looks.h"
#include "game/menu/Navigator.h"
#include "game/menu/SharedState.h"
#include "game/menu/tiles/PictureTiles.h"
#include "platform/Variables.h"

namespace frontend {
namespace {

using menu::ScreenId;

constexpr std::string_view PlayedVariable = "AlReadyPlayed";
constexpr double StripY = 8;
constexpr platform::Tween StripSlide{2, core::QuarterSine};
constexpr platform::Tween PopupFade{4, core::Sine};

}  // namespace

ChapterSelect::ChapterSelect(menu::Context& game)
    : TileScreen(game, ScreenId::ChapterSelect),
      Mode(*game.Content.ActiveGameMode),
      FirstTimePopup(!core::toboolean(game.Host.Variables.Get(PlayedVariable))) {
  Game.Shared.TutorialMode = false;
  AddChapters();

  menu::AddBackButton(Items, Main);
  AddArrowsAround(Menu->Child("ChapterImagePanel"));
  menu::AddButton(Items, Main, {"CenterButton", menu::templates::ButtonLeft}, "tutorial", "menu_tutorial");
  WayOn.AddButtons(Items, Main);
  Items.Format(0, 0, 0, ProceedOrShop::ButtonStep);

  menu::AddButton(Items_TutorialPopup, FadeScreenTutorial,
                  {"TutorialCloseButton", menu::templates::ButtonLeft}, "close", "button_close");
  if (FirstTimePopup) {
    ShowTutorialPopup();
  }

  // `ChangeChapter` centers the strip with a slide. Centering again with `AtOnce` puts it in place
  // directly, so the screen does not open with a moving strip.
  ChangeChapter();
  CenterSelectedItem(core::AtOnce);
  UpdateCoincount();
}

void ChapterSelect::AddChapters() {
  for (content::Chapter* chapter : Mode.Chapters) {
    if (chapter->Hidden) {
      continue;
    }
    if (chapter == Mode.ActiveChapter) {
      // The count before the `Add` below is the index the new tile will get. Hidden chapters have
      // no tile, so this can differ from the chapter's index in the mode.
      Tiles.Active = Tiles.Count();
    }
    Tiles.Add<menu::MenuChapter>("chapter", ItemsPanel, "Elements/ChapterSelect_Template.rvMenu", *chapter);
  }
  Tiles.Format(0, 0, TileStep, 0);
}

void ChapterSelect::ChangeChapter() {
  content::Chapter& chapter = Tiles.Selected<menu::MenuChapter>()->Chapter;
  Mode.ActiveChapter = &chapter;
  ShareWithLobby("Chapter", chapter.Name);
  if (chapter.ActiveRace) {
    ShareWithLobby("Track", chapter.ActiveRace->Name);
  }

  Menu->Child("ChapterTitle")->SetText(Game.Translate(chapter.Title));
  Menu->Child("ChapterDescription")->SetText(Game.Translate(chapter.Description));
  CenterSelectedItem(StripSlide);

  // Null for a bought chapter and for one without a package; both then show the chapter's own
  // picture and the "empty" text.
  const content::ShopPackage* package = chapter.Bought ? nullptr : Mode.GetPackage(chapter);
  Menu->Child("ChapterImage")->SetImage(package ? package->GetTexture() : chapter.GetTexture(0));
  Menu->Child("New_Content_details_text")
      ->SetText(package ? package->ShopDescription : Game.Translate("empty"));
  if (package) {
    Menu->Child("ChapterImage_buy")->SetImage(package->GetTexture());
  }
  New_content->FadeTo(menu::ShownIf(!chapter.Bought));
  New_Content_details->FadeTo(menu::ShownIf(!chapter.Bought));
  WayOn.Offer(chapter.Bought, !chapter.Bought);
}

void ChapterSelect::CenterSelectedItem(platform::Tween tween) {
  constexpr platform::Point LeftCenter{core::Left, core::Center};
  // Puts the left edge of the selected tile where a centered tile starts. With a width of 1280 and
  // tile 2 selected, x = (1280 - 132) / 2 - 2 * 148 = 278, and the tile lands at 278 + 296 = 574.
  const double x = (Game.VirtualSize().Width - TileWidth) / 2 - Tiles.Active * TileStep;
  ItemsPanel->MoveTo({{x, StripY}, LeftCenter, LeftCenter}, tween);
}

menu::ItemList* ChapterSelect::OverlayButtons() {
  if (WayOn.Confirm.Visible()) {
    return &WayOn.Confirm.Items;
  }
  return FirstTimePopup ? &Items_TutorialPopup : nullptr;
}

void ChapterSelect::Goto(std::string_view id) {
  // Under an overlay only its own answers count. `Back` and `Proceed` work out which overlay is
  // meant, the shop question before the popup.
  if (OverlayButtons()) {
    if (id == "no" || id == "close") {
      Back();
    } else if (id == "yes") {
      Proceed();
    }
  } else if (id == "goto_shop") {
    WayOn.Ask();
  } else if (id == "tutorial") {
    Tutorial();
  } else {
    TileScreen::Goto(id);
  }
}

void ChapterSelect::Back() {
  if (WayOn.Confirm.Visible()) {
    WayOn.Confirm.Hide();
  } else if (FirstTimePopup) {
    CloseTutorialPopup();
  } else {
    Leave(ScreenId::MainMenu);
  }
}

void ChapterSelect::Proceed() {
  if (WayOn.Confirm.Visible()) {
    JumpToShop();
  } else if (!FirstTimePopup && Mode.ActiveChapter->Bought) {
    FadeOut();
    Game.Navigator.Open(ScreenId::RaceSelect);
    Game.PlaySound(menu::SelectionSound);
  }
}

void ChapterSelect::MouseDeactivate(const platform::Item& item) {
  WayOn.Confirm.Items.ClearSelection();
  TileScreen::MouseDeactivate(item);
}

void ChapterSelect::ShowTutorialPopup() { FadeScreenTutorial->SetColor(core::White); }

void ChapterSelect::CloseTutorialPopup() {
  FadeScreenTutorial->AnimateColor(core::Invisible, PopupFade);
  // Cleared while the popup is still fading, so the screen's own buttons respond again at once.
  FirstTimePopup = false;
  Game.Host.Variables.Set(PlayedVariable, "true");
  Game.Host.Variables.Save();
}

void ChapterSelect::Tutorial() {
  menu::SharedState& shared = Game.Shared;
  shared.TutorialMode = true;
  // Saved before the lines below overwrite the active chapter and race, since `Mode` may be the
  // very mode the tutorial uses. `CarSelect::GoBack` writes both back.
  shared.Tutorial_PrevActiveChapter = Mode.ActiveChapter;
  shared.Tutorial_PrevActiveRace = Mode.ActiveChapter->ActiveRace;

  content::GameMode& stunts = Game.Content.Hurlbolt;
  Game.Content.ActiveGameMode = &stunts;
  stunts.ActiveChapter = stunts.GetChapter(0);
  stunts.ActiveChapter->ActiveRace = stunts.ActiveChapter->GetRace(0);

  FadeOut();
  Game.Menus.ScrapClose();
  Game.Navigator.OpenCarSelect();
}

void ChapterSelect::JumpToShop() {
  WayOn.Confirm.Hide();
  Game.Shared.Shop.ActiveCategory = menu::ShopCategory::Packages;
  // Preselects the package that sells this chapter, or index 0 if there is none.
  Game.Shared.Shop.Package_SelectedPackage = Mode.GetPackageIndex(*Mode.ActiveChapter).value_or(0);
  FadeOut();
  Game.Menus.ScrapClose();
  Game.Navigator.OpenShop(Id, true);
}

}  // namespace frontend
