/*
 * Answers the game's layout calls by passing them to the parts that load layouts, keep the layers
 * and follow the pointer. Calls that build, advance, list or draw items go through `Screen`, which
 * first gives the layers the current virtual size; clearing, removing and the console flag go
 * straight to the layers. Once a frame, `Update` moves the layers on and then the pointer.
 */
#include "host/ui/Ui.h"

#include <algorithm>

#include "host/ui/Layers.h"
#include "host/ui/Pictures.h"
#include "host/ui/Pointer.h"
#include "host/ui/layout/LayoutFiles.h"
#include "host/ui/text/Fonts.h"
#include "platform/Variables.h"

namespace host {

// Fields are constructed in the order of their declaration, and later ones are built from earlier
// ones: `Sources` from the files, pictures and fonts, `Layers` from `Sources`, `Pointer` from
// `Layers`. Keep that order when adding or moving a field.
struct Ui::Parts {
  Parts(Assets& assets, platform::Log& log, const platform::Variables& variables,
        const platform::Texts& texts, platform::EntryPoints& game)
      : Variables(variables),
        Files(assets, log),
        Fonts(assets, log),
        Pictures(assets, Fonts),
        Sources{assets, Files, Pictures, Fonts, texts},
        Layers(Sources),
        Pointer(Layers, game) {}

  /// Until the game has chosen a virtual size, a unit is a pixel.
  [[nodiscard]] Viewport View() const {
    // Read afresh on each call, so a new choice by the game counts from the next call on. Both
    // sides must reach 1: a choice of 1280 by 0 falls back to the window, which also keeps `Scale`
    // from dividing by zero.
    const platform::Size chosen{Variables.GetNumber("VirtualRTx"), Variables.GetNumber("VirtualRTy")};
    return {Window, chosen.Width >= 1 && chosen.Height >= 1 ? chosen : Window};
  }

  /// The layers, at the virtual size of this moment.
  ui::Layers& Screen() {
    Layers.SetScreenSize(View().Virtual);
    return Layers;
  }

  const platform::Variables& Variables;
  platform::Size Window = Viewport{}.Window;
  ui::LayoutFiles Files;
  ui::Fonts Fonts;
  ui::Pictures Pictures;
  ui::ItemSources Sources;
  ui::Layers Layers;
  ui::Pointer Pointer;
};

Ui::Ui(Assets& assets, platform::Log& log, const platform::Variables& variables, const platform::Texts& texts,
       platform::EntryPoints& game)
    : Self(std::make_unique<Parts>(assets, log, variables, texts, game)) {}

// Defined here because deleting `Parts` needs its complete type.
Ui::~Ui() = default;

platform::Textures& Ui::Textures() { return Self->Pictures; }

platform::Item Ui::Push(std::string_view layout) { return Self->Screen().Push(layout); }

void Ui::ClearStack() { Self->Layers.ClearStack(); }

platform::Item Ui::CreateHud(std::string_view layout) { return Self->Screen().CreateHud(layout); }

platform::Item Ui::CreateConsole(std::string_view layout) { return Self->Screen().CreateConsole(layout); }

void Ui::Reload() {
  Self->Files.Reload();
  Self->Pictures.Forget();
}

void Ui::ReadHudLayouts() {
  for (const std::string_view folder : {"Menu/HUD/", "Menu/HUD/Elements/"}) {
    Self->Files.ReadAhead(std::string(folder) + "*.rvMenu");
  }
}

platform::Point Ui::PointerPosition() const { return Self->Pointer.Position(); }

bool Ui::IsPointerDown() const { return Self->Pointer.IsDown(); }

void Ui::SetWindowSize(int width, int height) {
  // A window of 0 by 0 counts as 1 by 1, so the fallback in `Parts::View` has no empty side.
  Self->Window = {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
}

Viewport Ui::View() const { return Self->View(); }

void Ui::Update(double elapsedTime) {
  Self->Screen().Advance(elapsedTime);
  Self->Pointer.Advance(elapsedTime);
}

void Ui::ShowConsole(bool open) { Self->Layers.ConsoleIsOpen = open; }

void Ui::ShowLoading(const platform::Texture& picture, std::string_view tip) {
  const platform::Item root = Self->Screen().CreateLoading("Loading");
  root->Child("Picture")->SetImage(picture);
  root->Child("Tip")->SetText(tip);
}

void Ui::ShowMessage(std::string_view title, std::string_view text) {
  const platform::Item root = Self->Screen().CreateLoading("MessageBox");
  root->Child("Title")->SetText(title);
  root->Child("Message")->SetText(text);
}

void Ui::HideLoading() { Self->Layers.RemoveLoading(); }

void Ui::MovePointer(platform::Point position) { Self->Pointer.Move(position); }

bool Ui::PressPointer() { return Self->Pointer.Press(); }

void Ui::ReleasePointer() { Self->Pointer.Release(); }

void Ui::WithdrawPointer() { Self->Pointer.Withdraw(); }

void Ui::Scroll(double notches) { Self->Pointer.Scroll(notches); }

bool Ui::HasMenuOnTop() const { return Self->Layers.HasMenuOnTop(); }

// This sets the layers' size although the method is const, since a const `unique_ptr` still gives
// a mutable `Parts`.
std::vector<VisibleItem> Ui::VisibleItems() const { return Self->Screen().VisibleItems(); }

const std::vector<ui::DrawItem>& Ui::DrawList() { return Self->Screen().DrawList(); }

}  // namespace host
