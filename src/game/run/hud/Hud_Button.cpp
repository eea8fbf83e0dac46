/*
 * Builds a button from a template and drives its two overlay layers, the flash and the held face,
 * which both start hidden. Each is shown before use and later fades to invisible.
 */
#include "game/run/hud/Hud_Button.h"

#include <utility>

#include "game/core/LayoutConstants.h"
#include "game/run/Effects.h"

namespace run {

Hud_Button::Hud_Button(platform::Item panel, std::string_view templateFile)
    : Panel(std::move(panel)),
      Item(Panel->Add(templateFile)),
      ButtonBackFlash(Item->Child("ButtonBackFlash")),
      Button_Activate(Item->Child("Button_Activate")) {
  Hide(ButtonBackFlash);
  Hide(Button_Activate);
}

void Hud_Button::StartFlash(bool repeat) {
  Show(ButtonBackFlash);
  ButtonBackFlash->AnimateColor(core::Invisible, {1, core::Sine, repeat});
}

void Hud_Button::PulseFlashEnd() { ButtonBackFlash->AnimateColor(core::Invisible, {1, core::Sine}); }

void Hud_Button::Activate() {
  // Setting Active while testing it makes only the first of repeated calls act, so SetHeld can be
  // called every frame.
  if (!std::exchange(Active, true)) {
    Show(Button_Activate);
  }
}

void Hud_Button::Deactivate() {
  // Without this test, each frame with the button up would start the fade again.
  if (std::exchange(Active, false)) {
    Button_Activate->AnimateColor(core::Invisible, {2, core::Sine});
  }
}

}  // namespace run
