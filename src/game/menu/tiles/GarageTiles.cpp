/*
 * Draws the garage's tiles by recolouring layered child items, with no change to the layout. Each
 * tile swaps its looks in Activate and Deactivate, which its ItemList calls. Colours and locks
 * come from outside: the car tile reads its car once at construction, while the other tiles read
 * their public Color at each change of look, so a new Color shows only after the next one.
 */
#include "game/menu/tiles/GarageTiles.h"

#include "game/content/Car.h"
#include "game/menu/Looks.h"

namespace menu {
namespace {

constexpr platform::Color UnselectedCar{0.5F, 0.5F, 0.5F, 0.5F};
constexpr double TileFadeRate = 10;

}  // namespace

MenuCarSelect::MenuCarSelect(Context& game, const platform::Item& panel, std::string_view templateFile,
                             content::Car& car)
    : ListItem(game, panel, templateFile), Car(car) {
  Item->SetFadeRate(TileFadeRate);
  // The lock needs only one failing condition: a car that is available but not bought is still
  // locked.
  Item->Child("Lock")->FadeTo(ShownIf(!car.Available || !car.Bought));
  CarSkinColorPanel->SetImage(Game.Host.Textures.Load("Menu/Images/Cars/" + car.Name + ".RVT"));
}

void MenuCarSelect::Activate(bool /*first*/) {
  CarSelectedPanel->SetColor(core::White);
  CarSkinColorPanel->FadeTo(core::White);
}

void MenuCarSelect::Deactivate() {
  CarSelectedPanel->SetColor(core::Invisible);
  CarSkinColorPanel->FadeTo(UnselectedCar);
}

MenuCarSkin::MenuCarSkin(Context& game, const platform::Item& panel, std::string_view templateFile)
    : ListItem(game, panel, templateFile) {
  Item->SetFadeRate(TileFadeRate);
  CarSkinFlash->SetFadeRate(4);
}

// Separate from the constructor because Locked is still false there; a later change of Locked
// shows only after another call.
void MenuCarSkin::Init() { Item->Child("Lock")->FadeTo(ShownIf(Locked)); }

void MenuCarSkin::SetPicture(const platform::Texture& picture) {
  // Both items get the picture because only one of them is visible at a time: this one while
  // unselected, the other while selected.
  CarSelectedPanel->SetImage(picture);
  CarSkinColorPanel->SetImage(picture);
}

void MenuCarSkin::Activate(bool /*first*/) {
  CarSelectedPanel->SetColor(core::Invisible);
  // Color moves from one item to the other with the selection, so a half-transparent Color is not
  // drawn twice.
  CarSkinColorPanel->SetColor(Color);
  CarSkinPanel->SetColor(core::White);
  Flash(CarSkinFlash, core::Invisible);
}

void MenuCarSkin::Deactivate() {
  CarSelectedPanel->SetColor(Color);
  CarSkinColorPanel->SetColor(core::Invisible);
  CarSkinPanel->SetColor(core::Invisible);
}

MenuCharacterSelect::MenuCharacterSelect(Context& game, const platform::Item& panel,
                                         std::string_view templateFile)
    : ListItem(game, panel, templateFile) {
  Item->SetFadeRate(TileFadeRate);
}

void MenuCharacterSelect::Activate(bool /*first*/) {
  // The roles are the reverse of those in MenuCarSkin: here CarSelectedPanel carries Color while
  // the tile is selected.
  CarSelectedPanel->SetColor(Color);
  CarSkinColorPanel->SetColor(core::Invisible);
}

void MenuCharacterSelect::Deactivate() {
  CarSelectedPanel->SetColor(core::Invisible);
  CarSkinColorPanel->SetColor(Color);
}

}  // namespace menu
