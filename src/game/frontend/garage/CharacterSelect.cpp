/*
 * Keeps the driver and outfit choice in the shared content and shows it in the driver preview. A
 * choice is written to the content first. LoadCharacter then empties the preview, starts loading
 * the matching bundle and schedules a refresh, in which GarageScreen reads the choice back through
 * the overrides here. PendingLoad holds the load under way, so it is dropped on leaving the screen
 * and on starting a run, and its result is then not shown.
 */
#include "game/frontend/garage/CharacterSelect.h"

#include <fmt/core.h>

#include "game/content/Content.h"
#include "game/core/Lists.h"
#include "game/core/Palette.h"
#include "game/frontend/garage/Previews.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Navigator.h"
#include "game/menu/SharedState.h"
#include "game/menu/tiles/GarageTiles.h"
#include "platform/LevelSession.h"

namespace frontend {
namespace {

constexpr double DotStep = 24;
constexpr std::string_view DriverEffect = "FX\\SkinSwitch.xml";
constexpr std::string_view OutfitEffect = "FX\\SkinSwitch2.xml";

}  // namespace

const GarageScreen::Names CharacterSelect::DriverNames{
    .Screen = menu::ScreenId::CharacterSelect,
    .Target = DriverTarget,
    .SoldSingly = menu::ShopCategory::Characters,
    .CenterTemplate = "Elements/Menu_Image_CharacterSkin_template.rvMenu",
    .Skins = "CharacterSkins",
    .SkinsPanel = "CharacterSkinsPanel",
    .SkinItems = "ItemsCharacterSkins",
    .SwatchId = "characterskin",
    .SwatchPicture = "Kit/Shirt.RVT",
    .LockedInfo = "character_locked_info",
    .NotBoughtLockedInfo = "character_characternotbought_locked_info",
};

CharacterSelect::CharacterSelect(menu::Context& game)
    : GarageScreen(game, DriverNames), Characters_Sorted(content::SortedForGarage(game.Content.Characters)) {
  const platform::Item panel = Main->Child("ItemsCharactersList");
  // One tile is added for each driver in sorted order, so a position in Roster is also an index
  // into Characters_Sorted. RosterPosition and Choose depend on that match.
  for (const content::Character* driver : Characters_Sorted) {
    auto& dot = Roster.Add<menu::MenuCharacterSelect>("characterlist", panel,
                                                      "Elements/CharacterSelect_Template.rvMenu");
    // A driver that is not both bought and available keeps the tile's own colour.
    if (driver->Bought && driver->Available) {
      dot.Color = core::White;
    }
  }
  Roster.Active = RosterPosition();
  Roster.Format(0, 0, DotStep, 0);
}

void CharacterSelect::OpenWithPreview(menu::Context& game) {
  game.Menus.Open<CharacterSelect>().LoadCharacter();
}

// The car goes into its preview before the screen opens, because LoadCharacter fills the driver's
// preview and leaves the car's alone.
void CharacterSelect::OpenWithPreviews(menu::Context& game) {
  content::GameMode& mode = *game.Content.ActiveGameMode;
  CarRender(game).SetShowcaseCamera(false);
  CarRender(game).LoadCar(mode.GetSelectedCar()->Name, mode.GetSelectedSkin());
  OpenWithPreview(game);
}

void CharacterSelect::LoadCharacter(std::string_view effect) {
  EmptyPreview();
  // Skins count from 0 but the bundles from 1, so skin 0 loads Body_1.dep and skin 2 loads
  // Body_3.dep.
  const std::string path = fmt::format("{}\\Body_{}.dep", Driver().Name, Skin() + 1);
  Game.Log(path);
  // The callback reads Driver() and Skin() when the bundle arrives. That fits the path because a
  // new choice goes through LoadCharacter again, which replaces the load in PendingLoad. The
  // effect is held as a view, so its text has to outlive the load, as the constants above do.
  LoadPreview(Game, PendingLoad, path, Lifetime.Guard([this, effect] {
    CharacterRender(Game).LoadCharacter(Driver().Name, Skin());
    CharacterRender(Game).LoadAnimation(Driver().Name + "\\Garage.RVA");
    Game.Host.Session.TriggerTarget(DriverTarget);
    if (!effect.empty()) {
      Game.Host.Garage.PlayEffect(effect, DriverTarget);
    }
  }));
  ScheduleRefresh();
}

void CharacterSelect::EmptyPreview() {
  CharacterRender(Game).UnloadCharacter();
  CharacterRender(Game).UnloadAnimation();
}

void CharacterSelect::ReleaseCharacterRender() {
  // The load goes first: one that arrived later would call CharacterRender and make the preview
  // anew. EmptyPreview may make it too, so the reset of the shared pointer comes last.
  PendingLoad.reset();
  EmptyPreview();
  Game.Shared.CharacterRender.reset();
}

// The run is set up in a deferred step, not inside the key or mouse handler. If the set-up returns
// false, no run is started.
void CharacterSelect::StartRace() {
  PendingLoad.reset();
  Lifetime.Defer(Game.GameThread, [this] {
    // Another key in the same frame may have moved on to a driver that is not the player's.
    if (Ready() && Game.Content.SetUpRun(content::RunStarter::CharacterSelect)) {
      Game.Navigator.StartRun(Game.Content.GameData);
    }
  });
}

// Needs a selected character, since the pointer is dereferenced without a check.
content::Character& CharacterSelect::Driver() const { return *Game.Content.SelectedCharacter; }

content::GarageItem& CharacterSelect::Selected() const { return Driver(); }

int CharacterSelect::RosterPosition() const {
  // A driver that is not in the sorted list counts as position 0.
  return core::findindex(Characters_Sorted, &Driver()).value_or(0);
}

// The position has to lie within the roster. StepRoster wraps it and MouseRelease takes it from a
// tile that was hit.
void CharacterSelect::Choose(int position) {
  Game.Content.SelectedCharacter = Characters_Sorted[position];
  Game.PlaySound(menu::SelectionSound);
  LoadCharacter(DriverEffect);
}

int CharacterSelect::Skin() const { return Driver().Skin; }

int CharacterSelect::SkinCount() const { return Driver().SkinCount; }

bool CharacterSelect::IsSwatchBought(int skin) const { return Driver().IsPaintBought(skin); }

void CharacterSelect::ChooseSkin(int skin) {
  Driver().Skin = skin;
  Game.PlaySound(SkinSound);
  LoadCharacter(OutfitEffect);
}

void CharacterSelect::ShowSelection() {
  Main->Child("CharacterName")->SetText(Game.Translate(Driver().Title));
  Main->Child("CharacterDescription")->SetText(Game.Translate(Driver().Description));
}

// The text appears when the driver or the current outfit is unsold and the driver belongs to a
// package. The package test asks whether there is an index, so package 0 counts as well.
std::string CharacterSelect::SalesInfo() const {
  const bool forSale = !Driver().Bought || !SkinBought();
  return forSale && Mode.GetPackageIndex(Driver()) ? Game.Translate("character_package_info") : "";
}

// Only the driver's preview is released. The car's is kept for car select, and its showcase camera
// is switched back on.
void CharacterSelect::GoBack() {
  ReleaseCharacterRender();
  Game.Host.Session.TriggerTarget(CarTarget);
  Game.Navigator.Open(menu::ScreenId::CarSelect);
  CarRender(Game).SetShowcaseCamera(true);
}

// The shop keeps the driver in separate fields for the package view and the single view.
// JumpToShop sets the category and the package number before this call.
void CharacterSelect::PreselectInShop(bool inPackage) {
  menu::ShopSelection& shop = Game.Shared.Shop;
  if (inPackage) {
    shop.Package_SelectedPackage_CharacterSelect = &Driver();
  } else {
    shop.Character_SelectedCharacter = &Driver();
  }
}

void CharacterSelect::ReleasePreviews() {
  ReleaseCarRender(Game);
  ReleaseCharacterRender();
}

}  // namespace frontend
