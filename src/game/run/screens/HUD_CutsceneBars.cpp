/*
 * Shows the goal of a loaded stunt and holds the run until a start is asked for. Construction
 * fills in the texts, then slides the bars in from off screen. Input only sets a request, which
 * the next update turns into a start, or on a multiplayer server the first update after a grace
 * period; a multiplayer client cannot ask. With a motion controller in use, requests are refused
 * until it has been calibrated.
 */
#include "game/run/screens/HUD_CutsceneBars.h"

#include "game/content/Content.h"
#include "game/core/Arithmetic.h"
#include "game/core/LayoutConstants.h"
#include "game/menu/Dispatch.h"
#include "game/menu/SharedState.h"
#include "game/run/Effects.h"
#include "game/run/LobbyCommand.h"
#include "game/run/MotionController.h"
#include "game/run/RunContext.h"
#include "game/run/screens/InGameMenu.h"
#include "platform/LevelSession.h"

namespace run {
namespace {

using platform::SessionMode;

constexpr double GoalTextShare = 0.95;
/// On a screen up to this wide the goal text needs room for another line.
constexpr double NarrowScreen = 1023;
constexpr double TallGoalText = 100;

constexpr platform::Placement AboveScreen{{}, {core::Center, core::Bottom}, {core::Center, core::Top}};
constexpr platform::Placement BelowScreen{{}, {core::Center, core::Top}, {core::Center, core::Bottom}};

struct Entrance {
  std::string_view Bar;
  platform::Placement From;
  platform::Placement To;
};

// The first two bars come from above the screen, the others from below.
constexpr Entrance Entrances[] = {
    {"CutsceneGametype", AboveScreen, {{0, 16}, {core::Center, core::Top}, {core::Center, core::Top}}},
    {"CutsceneTrackName", AboveScreen, {{0, 80}, {core::Center, core::Top}, {core::Center, core::Top}}},
    {"CutsceneText", BelowScreen, {{}, {core::Center, core::Center}, {core::Center, 0.9}}},
    {"GoalPanel", BelowScreen, {{}, {core::Center, core::Bottom}, {core::Center, 0.8}}},
};

}  // namespace

HUD_CutsceneBars::HUD_CutsceneBars(RunContext& run)
    : Handler(run.Game, menu::ScreenId::HUD_CutsceneBars), Run(run) {
  Menu = Game.Host.Layouts.CreateHud("CutsceneBars.rvMenu");
  const bool client = Game.Host.Session.Mode() == SessionMode::MultiplayerClient;
  Menu->Child("StartText")
      ->SetText(Game.Translate(client ? "wait_for_server_start" : "press_fire_to_start_racing"));
  // Must come before `ShowGoalText`, which reads the instruction lines that this stores.
  ShowStunt();

  const platform::Item goalText = Menu->Child("GoalText");
  goalText->SetSize({GoalTextShare * Game.VirtualSize().Width,
                     Game.Shared.Resolutie <= NarrowScreen ? TallGoalText : goalText->GetSize().Height});
  Menu->Child("GoalPanel")->FadeTo(core::White);
  ShowGoalText();
  Game.Host.Variables.SetNumber("LaunchAngle", 0);

  if (UsesMotionController(Game)) {
    Menu->Child("RazerHydraInitScreen")->FadeTo(core::White);
    Menu->Child("RazerHydraInitScreenText")
        ->SetText("Hold the controller at your prefered neutral position and press a button.");
    BlockControls = true;
  }
  SlideIn();
}

void HUD_CutsceneBars::ShowStunt() {
  content::Mission* stunt = Game.Content.CurrentStunt();
  if (!stunt) {
    return;
  }
  Menu->Child("GameModeTitle")->SetText(Game.Translate(Game.Content.ActiveGameMode->Title));
  Menu->Child("RaceTitle")->SetText(Game.Translate(stunt->Title));
  // Below `GoldMedal` the text is built with the goal score, from there on with the highest score.
  const bool medalLeft = stunt->GoalIndex < content::Mission::GoldMedal;
  stunt->UpdateInstructionText(medalLeft ? stunt->GetGoalScore() : stunt->HighestScore);
  Game.Content.RaceConfig.InstructionText = stunt->InstructionText;
}

void HUD_CutsceneBars::NextGoalText() {
  ++GoalIndex;
  ShowGoalText();
}

void HUD_CutsceneBars::ShowGoalText() {
  const std::vector<std::string>& lines = Game.Content.RaceConfig.InstructionText;
  if (!lines.empty()) {
    // Wraps the index, so that after the last of three lines index 3 becomes 0. The check for an
    // empty list also keeps the divisor from being zero.
    GoalIndex = core::Mod(GoalIndex, lines.size());
    Menu->Child("GoalText")->SetText(lines[GoalIndex]);
  }
}

void HUD_CutsceneBars::SlideIn() {
  for (const Entrance& entrance : Entrances) {
    const platform::Item bar = Menu->Child(entrance.Bar);
    // The jump to the start comes first, or the bar would slide in from wherever the layout put
    // it.
    bar->MoveTo(entrance.From, core::AtOnce);
    bar->MoveTo(entrance.To, {2, core::Sine});
  }
}

// The new overlay starts afresh: its timer is back at 5 seconds, it shows the first line, and a
// start already asked for is forgotten.
void HUD_CutsceneBars::Refresh() {
  Menu->Remove();
  Game.Menus.SetCutsceneBars(std::make_unique<HUD_CutsceneBars>(Run));
}

void HUD_CutsceneBars::Update(double elapsedTime) {
  // The timer runs from the opening, not from the request. On a server a request after 2 seconds
  // waits until the 5 are over, while one after 7 is met by the next update.
  StartTimer -= elapsedTime;
  const bool server = Game.Host.Session.Mode() == SessionMode::MultiplayerServer;
  if (!Starting || (server && StartTimer >= 0)) {
    return;
  }
  // Cleared first so that one request gives one start.
  Starting = false;
  if (server) {
    LobbyCommand{.What = LobbyCommand::Action::StartRace}.Send(Game);
  } else {
    Run.StartRace();
  }
}

void HUD_CutsceneBars::Proceed() {
  if (!BlockControls && Game.Host.Session.Mode() != SessionMode::MultiplayerClient) {
    Starting = true;
  }
}

void HUD_CutsceneBars::ToggleMenu() {
  Menu->FadeTo(core::Invisible);
  Game.Menus.Open<InGameMenu>();
}

void HUD_CutsceneBars::Resume() {
  if (!BlockControls) {
    Menu->FadeTo(core::White);
  }
}

void HUD_CutsceneBars::KeyInput(platform::KeyCode key) {
  // The button press that calibrates also lifts the block on `Proceed` and `Resume`.
  if (CalibrateOnButton(Game, key)) {
    Menu->Child("RazerHydraInitScreen")->FadeTo(core::Invisible);
    BlockControls = false;
  }
}

}  // namespace run
