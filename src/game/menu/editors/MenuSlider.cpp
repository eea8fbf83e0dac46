/*
 * Shows a configuration variable as a bar and writes changes back to it. The variable is the only
 * place the value is kept: steps and drags both go through SetValue, which stores the number and
 * redraws the bar from it. A drag begins with MouseClick, is followed by Update and lasts until
 * MouseRelease.
 */
#include "game/menu/editors/MenuSlider.h"

#include <utility>

#include "game/core/Arithmetic.h"
#include "game/menu/Looks.h"
#include "platform/Variables.h"

namespace menu {
namespace {

/// A drag that comes this near to an end of the range gives the end itself.
constexpr double SnapDistance = 0.03;
/// Enough for any step, and too few for the error that adding tenths builds up.
constexpr int StepDecimals = 9;

}  // namespace

MenuSlider::MenuSlider(Context& game, const platform::Item& panel, std::string_view templateFile,
                       std::string_view name, std::string_view var, Range range)
    : ValueEditor(game, panel, templateFile, name), Var(var), Values(range) {
  Item->SetFadeRate(10);
  Prime(Caption("Name2", name), 10, core::Invisible);
  // FullBar has been measured by now, in its member initializer; this call is the first to resize
  // the bar.
  UpdateSlider();
}

void MenuSlider::Activate(bool first) {
  if (first) {
    Deactivate();
  } else {
    Flash(Item, core::SelectDarkOrange);
  }
}

void MenuSlider::Deactivate() {
  Item->FadeTo(core::Halfblack);
  NameItem->FadeTo(core::White);
}

bool MenuSlider::InsideClickArea(platform::Point position) const {
  const platform::Item area = Item->Child("ClickableArea");
  const auto [left, top] = area->Position();
  const auto [width, height] = area->GetSize();
  return left < position.X && position.X < left + width && top < position.Y && position.Y < top + height;
}

void MenuSlider::MouseClick(platform::Point position) {
  if (InsideClickArea(position)) {
    // The pointer less its place within the item gives the item's left edge on the screen. With
    // the pointer at 500, a position of 120 and "SliderPosition" at 30, the bar starts at 380 + 30
    // = 410.
    const double itemX = Game.Host.Layouts.PointerPosition().X - position.X;
    StartX = itemX + Item->Child("SliderPosition")->Position().X;
  }
}

void MenuSlider::Update() {
  if (!StartX) {
    return;
  }
  const double x = Game.Host.Layouts.PointerPosition().X - *StartX;
  // PrevX is empty before the first drag, which never equals a number, so that update goes
  // through.
  if (std::exchange(PrevX, x) == x) {
    return;
  }
  const double value = core::Lerp(Values.MinValue, Values.MaxValue, x / FullBar.Width);
  // These two tests also catch a pointer beyond either end of the bar, so a drag cannot leave the
  // range.
  if (value < Values.MinValue + SnapDistance) {
    SetValue(Values.MinValue);
  } else if (value > Values.MaxValue - SnapDistance) {
    SetValue(Values.MaxValue);
  } else {
    SetValue(value);
  }
}

void MenuSlider::UpdateSlider() {
  const double value = Game.Host.Variables.GetNumber(Var);
  // In a range from 0.5 to 2, a value of 0.8 gives 0.3 / 1.5 = 0.2 of the full width. The ends of
  // the range must differ.
  const double share = (value - Values.MinValue) / (Values.MaxValue - Values.MinValue);
  SliderItem->SetSize({FullBar.Width * share, FullBar.Height});
}

void MenuSlider::Step(int direction) {
  const double value = Game.Host.Variables.GetNumber(Var) + Values.StepValue * direction;
  // Rounding turns 0.1 + 0.2 back into 0.3, and clamping stops a step from 0.95 to 1.05 at 1.
  SetValue(core::Clamp(core::Round(value, StepDecimals), Values.MinValue, Values.MaxValue));
  Game.PlaySound(StepSound);
}

void MenuSlider::SetValue(double value) {
  Game.Host.Variables.SetNumber(Var, value);
  UpdateSlider();
}

}  // namespace menu
