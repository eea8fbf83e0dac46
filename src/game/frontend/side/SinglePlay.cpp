/*
 * Lets the player turn a wheel of game modes and opens the screen that follows from the choice.
 * Turn moves Target and the active mode at once, while Update lets Spinner glide after Target and
 * redraws the wheel from it. Both count on without wrapping, and ModeAt maps them to the table.
 */
#include "game/frontend/side/SinglePlay.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "game/content/Content.h"
#include "game/core/Arithmetic.h"
#include "game/core/Lists.h"
#include "game/menu/Looks.h"
#include "game/menu/Navigator.h"
#include "game/menu/lists/Widget.h"

namespace frontend {
namespace {

using menu::ScreenId;

constexpr double SpinRate = 7;
constexpr double SmallestSpin = 0.01;
constexpr double LargestSpin = 10;

constexpr int MarkerCount = 9;
constexpr platform::Point WheelCenter{750, 248};
constexpr double WheelRadius = 140;
constexpr double FullTurn = 2 * std::numbers::pi;

}  // namespace

// Moves x towards y by the share z of the distance, at most max, and lands on y once closer than
// min. From 0 to 2 with z = 0.1 the step is 0.2; from 1.995 with min = 0.01 the result is 2.
double SmartLerp(double x, double y, double z, double min, double max) {
  const double distance = y - x;
  return std::abs(distance) < min ? y : x + core::Clamp(distance * z, -max, max);
}

// Spinner starts at Target, so the wheel stands still when the screen opens.
SinglePlay::SinglePlay(menu::Context& game)
    : MenuScreen(game, ScreenId::SinglePlay, "SinglePlay"),
      Target(core::IndexInTable(game.Content.GameModes, game.Content.ActiveGameMode)),
      Spinner(Target) {
  FadeIn();
  UpdateSelection();
  ShowSpinner();
}

// The table may hold empty places, for which this returns null. With 5 places, position 5 is place
// 0 again.
content::GameMode* SinglePlay::ModeAt(int position) const {
  const auto& modes = Game.Content.GameModes;
  return modes[core::Mod(position, modes.size())];
}

bool SinglePlay::IsCareer() const { return Game.Content.ActiveGameMode == &Game.Content.Story; }

void SinglePlay::Turn(int direction) {
  // Empty places are skipped, so the table needs at least one mode for the loop to end. Target is
  // left unwrapped: going from 4 to 5 turns the wheel one step on, where going back to 0 would
  // spin it the long way.
  do {
    Target += direction;
  } while (!ModeAt(Target));
  Game.Content.ActiveGameMode = ModeAt(Target);
  UpdateSelection();
  Game.PlaySound(menu::SelectionSound);
}

void SinglePlay::UpdateSelection() {
  const content::GameMode& mode = *Game.Content.ActiveGameMode;
  Main->Child("Gamemode_Name")->SetText(Game.Translate(mode.Title));
  Main->Child("Gamemode_Description")->SetText(Game.Translate(mode.Description));
  Main->Child("CareerProgressPanel")->FadeTo(menu::ShownIf(IsCareer()));
  // The race counts from 0 and is shown from 1.
  Main->Child("CareerProgress")
      ->SetText(fmt::format("{}/{}", Game.Content.Career.CurrentCareerRace + 1, content::Career::Length));
}

void SinglePlay::Proceed() {
  if (IsCareer()) {
    FadeOut();
    Game.Navigator.Open(ScreenId::CareerSettings);
  } else {
    Leave(ScreenId::ChapterSelect);
  }
}

void SinglePlay::Update(double elapsedTime) {
  Spinner = SmartLerp(Spinner, Target, elapsedTime * SpinRate, SmallestSpin, LargestSpin);
  ShowSpinner();
}

void SinglePlay::ShowSpinner() {
  const auto showMode = [this](std::string_view child, double position, double alpha) {
    const content::GameMode* mode = ModeAt(static_cast<int>(position));
    const platform::Item image = Menu->Child(child);
    image->SetImage(mode ? mode->Image : platform::Texture());
    image->SetAlpha(static_cast<float>(alpha));
  };
  // The next mode fades in over the current one: at 2.25, mode 2 is opaque and mode 3 lies over it
  // with alpha 0.25. The floor matters below zero, where a plain cast would turn -0.25 into 0
  // instead of -1.
  showMode("GameModeImage0", std::floor(Spinner), 1);
  showMode("GameModeImage1", std::ceil(Spinner), core::Mod(Spinner, 1.0));

  for (int marker = 0; marker < MarkerCount; ++marker) {
    // The markers stand 40 degrees apart, and one step of Spinner turns them by the same amount.
    // With Spinner at 3, marker 0 is at -60 degrees, which is about (820, 127).
    const double angle = (Spinner - marker - 3) * FullTurn / MarkerCount - FullTurn / 6;
    Menu->Child(fmt::format("circle_{}", marker))
        ->SetPosition(
            {WheelCenter.X + WheelRadius * std::cos(angle), WheelCenter.Y + WheelRadius * std::sin(angle)});
  }
}

}  // namespace frontend
