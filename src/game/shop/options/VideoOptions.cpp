/*
 * Ties a row of choices to each graphics variable and writes a change at once, with the exception
 * of the video mode. That row edits "InternalVideoMode", and Update copies it to "VideoMode" when
 * the choice has stood for five seconds, or Back does so on leaving. Change steps the selected
 * row, keeps the preset in line with the single settings and has RefreshPanel read the variables
 * again. While the notice about the performance index shows, the arrow keys do nothing and Back
 * merely closes it.
 */
#include "game/shop/options/VideoOptions.h"

#include <fmt/core.h>

#include <utility>

#include "game/core/VideoDefaults.h"
#include "game/menu/Looks.h"
#include "game/menu/SharedState.h"
#include "game/menu/Templates.h"
#include "game/menu/editors/MenuTextItem.h"
#include "game/shop/options/Option.h"
#include "platform/System.h"

namespace shop {
namespace {

constexpr std::string_view UserDefined = "userdefined";

constexpr Choice Presets[] = {{"value_userdefined", UserDefined},
                              {"value_verylow", "verylow"},
                              {"value_low", "low"},
                              {"value_medium", "medium"},
                              {"value_high", "high"},
                              {"value_veryhigh", "veryhigh"},
                              {"value_ultra", "ultra"}};
constexpr Choice Scales[] = {
    {"value_Quarter", "0.25"}, {"value_Half", "0.5"}, {"value_ThreeQuarter", "0.75"}, {"value_Full", "1"}};
constexpr Choice ShadowResolution[] = {
    {"value_Quarter", "512"}, {"value_Half", "1024"}, {"value_Full", "2048"}};
constexpr Choice LowHigh[] = {{"value_Low", "0"}, {"value_High", "1"}};
constexpr Choice FoliageRange[] = {{"value_Off", "0"},     {"value_VeryNear", "500"},
                                   {"value_Near", "1000"}, {"value_Normal", "1500"},
                                   {"value_Far", "2000"},  {"value_VeryFar", "2500"}};
constexpr Choice BloomScale[] = {
    {"value_none", "0"}, {"value_low", "0.33"}, {"value_medium", "0.66"}, {"value_high", "1"}};
/// The values are frame times in seconds.
constexpr Choice TargetFramerate[] = {{"value_Off", "0.1"},
                                      {"value_15fps", "0.06666666666666666666666666666667"},
                                      {"value_30fps", "0.03333333333333333333333333333333"}};

/// The rows between the video mode and the reset.
constexpr Option Options[] = {
    {"menu_presets", "VideoPreset", Presets},
    {"menu_pixelscale", "PixelScale", Scales},
    {"menu_alphascale", "AlphaScale", Scales},
    {"menu_dynamicshadows_onoff", "DynamicShadows", OnOff},
    {"menu_shadowsize", "ShadowSize", ShadowResolution},
    {"menu_shadowquality", "ShadowQuality", LowHigh},
    {"menu_foliagequality", "FoliageQuality", LowHigh},
    {"menu_foliagerange", "FoliageRange", FoliageRange},
    {"menu_motionblur_onoff", "Motionblur", OnOff},
    {"menu_bloomscale", "BloomScale", BloomScale},
    {"menu_targetframerate", "TargetFramerate", TargetFramerate},
};

// Rows count from 0, the video mode, so entry i of Options is row i + 1.
constexpr int PresetRow = 1;
/// The rows below this one change without making the preset the player's own.
constexpr int LastRowOfPreset = 8;
// Eleven options follow the video mode, which makes this row 12.
constexpr int ResetRow = 1 + std::size(Options);

constexpr double RowStep = 25;
constexpr double VideoModeDelay = 5;

/// A display mode is shown as its own text.
Choice ModeChoice(std::string_view mode) {
  if (mode == "Window") {
    return {"value_Window", mode};
  }
  return {mode == "Desktop" ? "value_Desktop" : mode, mode};
}

}  // namespace

std::vector<std::string> ListVideoModes(const platform::System& system) {
  std::vector<std::string> modes = system.VideoModes();
  modes.emplace_back(system.IsWindowed() ? "Window" : "Desktop");
  return modes;
}

VideoOptions::VideoOptions(menu::Context& game)
    : SideScreen(game, menu::ScreenId::VideoOptions, "VideoOptions") {
  platform::Variables& variables = Game.Host.Variables;
  // The two start out equal, so Update sees no pending choice. This must precede the rows, which
  // show the variable.
  variables.Set("InternalVideoMode", variables.Get("VideoMode"));

  std::vector<Choice> modes;
  modes.reserve(Game.Shared.VideoModes.size());
  // By reference, since a Choice holds views of the text; a copy would be gone before the rows are
  // made.
  for (const std::string& mode : Game.Shared.VideoModes) {
    modes.push_back(ModeChoice(mode));
  }
  const platform::Item panel = Main->Child("Items");
  AddOptionRow(Items, panel, {"menu_videomodes", "InternalVideoMode", modes});
  for (const Option& option : Options) {
    AddOptionRow(Items, panel, option);
  }
  Items.Add<menu::MenuLabel>("", panel, menu::templates::Row, "menu_ResetToDefault");
  RefreshPanel();

  const double performanceIndex = Game.Host.System.PerformanceIndex();
  Menu->Child("Performance_index_value")->SetText(fmt::format("{:.1f}", performanceIndex));
  // Exactly 0 means that there is no index. An index of 0.04 reads 0.0 too but brings up no
  // notice.
  NoPerformanceIndex = performanceIndex == 0;
  Notice->SetColor(menu::ShownIf(NoPerformanceIndex));
}

void VideoOptions::RefreshPanel() {
  for (const auto& row : Items.Items) {
    // The reset row is a plain label without a variable, so the cast passes it over.
    if (auto* option = dynamic_cast<menu::MenuTextItem_Var*>(row.get())) {
      option->VarChanged();
    }
  }
  Items.Format(OptionIndent, 0, 0, RowStep);
}

void VideoOptions::Update(double elapsedTime) {
  const std::string chosen = Game.Host.Variables.Get("InternalVideoMode");
  if (chosen == Game.Host.Variables.Get("VideoMode")) {
    // Going back to the mode in use calls off the countdown.
    VideoModeTimer.reset();
    return;
  }
  if (!VideoModeTimer || chosen != CachedVideoMode) {
    // Another choice starts the wait afresh: a step after 3 seconds means 5 more, not 2.
    VideoModeTimer = VideoModeDelay;
    CachedVideoMode = chosen;
  }
  *VideoModeTimer -= elapsedTime;
  if (*VideoModeTimer < 0) {
    ApplyVideoMode();
  }
}

void VideoOptions::ApplyVideoMode() {
  VideoModeTimer.reset();
  Game.Host.Variables.Set("VideoMode", Game.Host.Variables.Get("InternalVideoMode"));
}

void VideoOptions::Up() {
  if (!NoPerformanceIndex) {
    SideScreen::Up();
  }
}

void VideoOptions::Down() {
  if (!NoPerformanceIndex) {
    SideScreen::Down();
  }
}

void VideoOptions::Change(void (menu::ListItem::*step)()) {
  if (NoPerformanceIndex) {
    return;
  }
  if (auto* row = Items.Selected<menu::MenuTextItem_Var>()) {
    (row->*step)();
    // "userdefined" is a result of other changes and not for choosing, so a step that lands on it
    // is followed by another the same way.
    if (row->CurrentValue == UserDefined) {
      (row->*step)();
    }
  }
  if (Items.Active == PresetRow) {
    core::SetVideoOptions(Game.Host);
  } else if (Items.Active <= LastRowOfPreset) {
    // A step on the shadow size, row 5, gets here and turns the preset into "userdefined"; the
    // bloom scale, row 10, leaves it alone.
    Game.Host.Variables.Set("VideoPreset", UserDefined);
  }
  RefreshPanel();
  Click();
}

bool VideoOptions::DismissNotice() {
  Notice->FadeTo(core::Invisible);
  // Returns the old state while clearing it, so a second call gives false.
  return std::exchange(NoPerformanceIndex, false);
}

void VideoOptions::Proceed() {
  if (Items.Active != ResetRow) {
    Back();
    return;
  }
  Click();
  core::DefaultVideoOptions(Game.Host);
  RefreshPanel();
}

void VideoOptions::Back() {
  if (DismissNotice()) {
    return;
  }
  // A running timer means a choice not yet applied. It has to go into "VideoMode" before Save, or
  // the saved mode would be the former one.
  if (VideoModeTimer) {
    ApplyVideoMode();
  }
  Game.Host.Variables.Save();
  TurnTo(menu::ScreenId::OptionsMenu);
  Click();
}

}  // namespace shop
