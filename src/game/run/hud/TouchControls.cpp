/*
 * Ties five on-screen buttons to virtual keys. DefineTouchAreas gives each key an area at a lower
 * corner of the screen, and Update reads key states back to light the buttons. Over a run,
 * Countdown fades the button panel in, Eject swaps the driving buttons for the extra jump, and
 * Finish hides the panel.
 */
#include "game/run/hud/TouchControls.h"

#include <fmt/core.h>

#include "game/core/KeyListeners.h"
#include "game/core/LayoutConstants.h"
#include "game/core/ScreenButton.h"
#include "game/menu/Context.h"
#include "game/run/Effects.h"
#include "platform/System.h"

namespace run {
namespace {

struct TouchArea {
  std::string_view Key;
  platform::Point Corner;
  platform::Point Offset;
  platform::Size Size;
};

constexpr platform::Point BottomLeft{core::Left, core::Bottom};
constexpr platform::Point BottomRight{core::Right, core::Bottom};

// Offsets count from the corner, so negative ones lead left and up. The brake's -256 equals the
// width of the gas area, which puts the two side by side.
constexpr TouchArea TouchAreas[] = {
    {GasKey, BottomRight, {0, 0}, {256, 256}},         {BrakeKey, BottomRight, {-256, 0}, {256, 256}},
    {BoostKey, BottomRight, {0, -250}, {256, 256}},    {EjectKey, BottomLeft, {0, 0}, {300, 300}},
    {ExtraJumpKey, BottomLeft, {0, -192}, {300, 256}},
};

}  // namespace

// The buttons are built from the parameter `hud`, because Menu is declared after them and is not
// initialised yet at that point.
TouchControls::TouchControls(const menu::Context& game, const platform::Item& hud)
    : GasButton(hud->Child("GasButton"), "Elements\\Button_Accelerate_Template.rvMenu"),
      BoostButton(hud->Child("BoostButton"), "Elements\\Button_Boost_Template.rvMenu"),
      BrakeButton(hud->Child("BrakeButton"), "Elements\\Button_Brake_Template.rvMenu"),
      EjectButton(hud->Child("EjectButton"), "Elements\\Button_Eject_Template.rvMenu"),
      ExtraJumpButton(hud->Child("ExtraJumpButton"), "Elements\\Button_ExtraJump_Template.rvMenu"),
      Game(game),
      Menu(hud) {
  // Eject fades this button in later, if there are extra jumps left.
  Hide(ExtraJumpButton.Panel);

  const bool keyboard = Game.Host.System.Platform() == platform::Device::Win32;
  for (const platform::Item& holder :
       {GasButton.Panel, BoostButton.Panel, BrakeButton.Panel, EjectButton.Panel, ExtraJumpButton.Panel,
        Menu->Child("Speedometer"), Menu->Child("RagdollSteer"), Menu->Child("IngameMenuButton")}) {
    Show(holder->Child("KeyCap"), keyboard);
  }
}

void TouchControls::DefineTouchAreas() {
  const platform::Item screen = Menu->Child("MainPanel");
  // The areas are laid out inside this item, so it has to span the whole virtual screen first.
  screen->SetSize(Game.VirtualSize());
  for (const TouchArea& area : TouchAreas) {
    core::SetScreenButtonMenu(Game.Host, screen, area.Key, {area.Offset, area.Corner, area.Corner},
                              area.Size);
  }
}

void TouchControls::Countdown(int step) {
  if (step == 3) {
    Fade(Menu->Child("ButtonPanel"), core::White, 6);
  }
  // Indexed by `step`, which must be from 0 to 3: boost flashes at 3, gas at 2, brake at 1 and
  // eject at 0.
  Hud_Button* const introduced[] = {&EjectButton, &BrakeButton, &GasButton, &BoostButton};
  introduced[step]->Flash();
}

void TouchControls::Update(bool aiming) {
  GasButton.SetHeld(Game.Keys.IsDown(GasKey));
  BrakeButton.SetHeld(Game.Keys.IsDown(BrakeKey));
  BoostButton.SetHeld(Game.Keys.IsDown(BoostKey));
  // This button follows `aiming`, so holding EjectKey alone does not light it.
  EjectButton.SetHeld(aiming);
  ExtraJumpButton.SetHeld(Game.Keys.IsDown(ExtraJumpKey));
}

void TouchControls::Eject(bool extraJumpsLeft) {
  for (const platform::Item& driving : {GasButton.Panel, BoostButton.Panel, BrakeButton.Panel,
                                        EjectButton.Panel, Menu->Child("EjectHelptext")}) {
    driving->FadeTo(core::Invisible);
  }
  if (extraJumpsLeft) {
    ExtraJumpButton.Panel->FadeTo(core::White);
    ExtraJumpButton.Flash();
  }
}

void TouchControls::SetExtraLaunchCount(int count) {
  Menu->Child("ExtraForceText")->SetText(fmt::format("{}x", count));
  Show(Menu->Child("ExtraForce"), count != 0);
  // A count above zero does not bring the button back; only Eject fades it in.
  if (count == 0) {
    Hide(ExtraJumpButton.Panel);
  }
}

void TouchControls::Finish() { Hide(Menu->Child("ButtonPanel")); }

}  // namespace run
