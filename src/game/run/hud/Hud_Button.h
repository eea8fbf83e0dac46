#pragma once

#include <string_view>

#include "platform/Layouts.h"

namespace run {

/// The look of one on-screen control: an idle face, a held face and a flash behind them.
class Hud_Button {
 public:
  Hud_Button(platform::Item panel, std::string_view templateFile);

  void Flash() { StartFlash(false); }
  /// Flashes over and over until `PulseFlashEnd`.
  void PulseFlash() { StartFlash(true); }
  void PulseFlashEnd();

  void Activate();
  void Deactivate();
  void SetHeld(bool held) { held ? Activate() : Deactivate(); }

  /// The part of the HUD that holds the button.
  const platform::Item Panel;

 private:
  void StartFlash(bool repeat);

  platform::Item Item;
  platform::Item ButtonBackFlash;
  platform::Item Button_Activate;
  bool Active = false;
};

}  // namespace run
