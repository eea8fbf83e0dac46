/*
 * Supplies the car side of the garage: the sorted list of cars, their paints, the sales text and
 * the 3D preview. The selection itself lives in the mode, and the screen reads it back through
 * `Selected` and `Skin`. Choosing a car or paint therefore stores it first and then calls
 * `LoadCar`, which empties the preview, loads the model in the background and schedules a refresh.
 * `GoBack` releases the preview, while `GoOn` leaves it loaded here and opens driver select.
 */
#include "game/frontend/garage/CarSelect.h"

#include <fmt/core.h>

#include "game/content/Content.h"
#include "game/core/Arithmetic.h"
#include "game/core/Lists.h"
#include "game/frontend/garage/CharacterSelect.h"
#include "game/frontend/garage/Previews.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Navigator.h"
#include "game/menu/SharedState.h"
#include "game/menu/tiles/GarageTiles.h"
#include "platform/LevelSession.h"
#include "platform/Variables.h"

namespace frontend {
namespace {

using menu::ScreenId;

constexpr double ThumbnailStep = 128;
/// Where the selected thumbnail comes to rest, and the share of the way there that each tick covers.
constexpr double RestingX = 500;
constexpr double StripEase = 0.03;
constexpr platform::ShowcaseSettings Showcase{-0.05, -50, -0.3, -1.3};

}  // namespace

const GarageScreen::Names CarSelect::CarNames{
    .Screen = ScreenId::CarSelect,
    .Target = CarTarget,
    .SoldSingly = menu::ShopCategory::Cars,
    .CenterTemplate = "Elements/Menu_Image_Carskin_template.rvMenu",
    .Skins = "CarSkins",
    .SkinsPanel = "CarSkinsPanel",
    .SkinItems = "ItemsCarSkins",
    .SwatchId = "carskin",
    .SwatchPicture = "Kit/Splat.RVT",
    .LockedInfo = "car_locked_info",
    .NotBoughtLockedInfo = "car_carnotbought_locked_info",
};

CarSelect::CarSelect(menu::Context& game)
    : GarageScreen(game, CarNames), Cars_Sorted(content::SortedForGarage(Mode.SelectedClass->Cars)) {
  for (content::Car* car : Cars_Sorted) {
    Roster.Add<menu::MenuCarSelect>("carlist", CarList, "Elements/CarSelect_Template.rvMenu", *car);
  }
  Roster.Active = RosterPosition();
  Roster.Format(0, 0, ThumbnailStep, 0);

  Game.Host.Variables.SetNumber("GarageCamRotateSpeed", 0);
  CarRender(Game).SetCameraSettings(Showcase);
}

void CarSelect::OpenWithPreview(menu::Context& game) { game.Menus.Open<CarSelect>().LoadCar(); }

void CarSelect::LoadCar(std::string_view sound) {
  CarRender(Game).UnloadCar();
  // File names count paints from 1 and the code counts from 0, so paint 2 loads `chassis1_3.dep`.
  // The preview's own `LoadCar` gets the number unshifted.
  const std::string path = fmt::format("Vehicles\\{}\\chassis1_{}.dep", Selected().Name, Skin() + 1);
  Game.Log("Loading " + path);
  // The callbacks capture the game, the path, the name and the paint but not `this`, so they do
  // not depend on the screen still being there. `sound` is held as a view, so its text must
  // outlive the load.
  LoadPreview(
      Game, Game.Shared.CarLoad, path, [&game = Game, path] { game.Log("Loaded " + path); },
      [&game = Game, path, name = Selected().Name, skin = Skin(), sound] {
        game.Log("NotCancelled " + path);
        if (!sound.empty()) {
          game.PlaySound(sound);
        }
        // Behind driver select the camera stays on the driver.
        if (!game.Shared.CharacterRender) {
          game.Host.Session.TriggerTarget(CarTarget);
          CarRender(game).SetShowcaseCamera(true);
        }
        CarRender(game).LoadCar(name, skin);
      });
  ScheduleRefresh();
}

content::GarageItem& CarSelect::Selected() const { return *Mode.GetSelectedCar(); }

int CarSelect::RosterPosition() const {
  // Tiles were added in the order of `Cars_Sorted`, so a position in one holds for the other. The
  // first place stands in when the selected car is not in this list.
  return core::findindex(Cars_Sorted, Mode.GetSelectedCar()).value_or(0);
}

void CarSelect::Choose(int position) {
  Mode.GetClassSelection().Car = Cars_Sorted[position];
  LoadCar(menu::SelectionSound);
}

int CarSelect::Skin() const { return Mode.GetSelectedSkin(); }

int CarSelect::SkinCount() const { return static_cast<int>(Selected().ShopPaints.size()); }

bool CarSelect::IsSwatchBought(int skin) const { return Selected().ShopPaints[skin].Bought; }

void CarSelect::ChooseSkin(int skin) {
  // Stored under the car's name, so switching to another car and back keeps the paint chosen for
  // each.
  Mode.GetClassSelection().Skin[Selected().Name] = skin;
  LoadCar(SkinSound);
}

void CarSelect::ShowSelection() {
  Menu->Child("CarHeading")->Child("Name")->SetText(Game.Translate(Selected().Title));
  Menu->Child("Class")->SetText(Game.Translate(Mode.SelectedClass->Title));
  Menu->Child("Tuning")->SetText(Game.Translate(Mode.GetSelectedTuning().Title));
  SlideStrip();
}

void CarSelect::SlideStrip() {
  // Each place further along moves the target 128 to the left. With a start X of 100, place 0
  // gives 400 and place 3 gives 500 - 100 - 384 = 16.
  const double target = RestingX - CarListStart.X - ThumbnailStep * RosterPosition();
  // The loop below has no end of its own. An old thread left running would keep pulling the strip
  // towards the previous target.
  core::EndThread(CarListThread);
  CarListThread = Lifetime.Run(Game.PhysicsThread, [this, target]() -> core::Task {
    for (;;) {
      co_await Game.PhysicsThread.Wait(1);
      // Covers 3% of the remaining way per tick, so the strip slows down as it nears the target:
      // from 0 towards 100 it goes to 3, then 5.91.
      CarList->SetPosition({core::Lerp(CarList->Position().X, target, StripEase), CarListStart.Y});
    }
  });
}

bool CarSelect::SkinOnSale() const {
  return Mode.GetPaintPackageIndex(Selected(), SkinPosition()).has_value();
}

std::string CarSelect::SalesInfo() const {
  const content::GarageItem& car = Selected();
  std::string info;
  // A car gets a text only if it is still unbought and part of a package. The paint is judged
  // separately, so the result can hold either text, both joined by "...", or nothing.
  if (!car.Bought && Mode.GetPackageIndex(car)) {
    info = Game.Translate("car_package_info");
  }
  if (!SkinBought() && SkinOnSale()) {
    info += (info.empty() ? "" : "...") + Game.Translate("car_paint_info");
  }
  return info;
}

void CarSelect::GoBack() {
  Game.Host.Session.TriggerTarget(RoomTarget);
  CarRender(Game).UnloadCar();
  ReleasePreviews();

  const menu::SharedState& shared = Game.Shared;
  if (shared.TutorialMode) {
    // The chapter is restored first, because the race is written through it. `TutorialMode` stays
    // set until chapter select opens and clears it, so it can still pick the destination below.
    Mode.ActiveChapter = shared.Tutorial_PrevActiveChapter;
    Mode.ActiveChapter->ActiveRace = shared.Tutorial_PrevActiveRace;
  }
  Game.Navigator.Open(shared.TutorialMode ? ScreenId::ChapterSelect : ScreenId::RaceSelect);
}

void CarSelect::GoOn() {
  CarRender(Game).SetShowcaseCamera(false);
  FadeOut();
  Game.Menus.ScrapClose();
  CharacterSelect::OpenWithPreview(Game);
}

void CarSelect::PreselectInShop(bool inPackage) {
  // The shop keeps separate selections for cars within packages and cars sold singly, so the car
  // goes into the one that matches the page being opened.
  menu::ShopSelection& shop = Game.Shared.Shop;
  if (inPackage) {
    shop.Package_SelectedPackage_CarSelect = Mode.GetSelectedCar();
  } else {
    shop.Car_SelectedCar = Mode.GetSelectedCar();
  }
}

void CarSelect::ReleasePreviews() { ReleaseCarRender(Game); }

}  // namespace frontend
