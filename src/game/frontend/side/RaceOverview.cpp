/*
 * Lists the settings of the coming run and starts it on request. The rows are read from the
 * content once, in the constructor, and do not follow later changes. Proceed merely sets Start,
 * and the next Update sets the run up and hands it to the navigator.
 */
#include "game/frontend/side/RaceOverview.h"

#include "game/content/Content.h"
#include "game/frontend/garage/CharacterSelect.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Navigator.h"
#include "game/menu/Templates.h"
#include "game/menu/widgets/MenuLabel.h"

namespace frontend {
namespace {

constexpr double SummaryStep = 24;
constexpr double ChoiceStep = 40;

}  // namespace

RaceOverview::RaceOverview(menu::Context& game)
    : MenuScreen(game, menu::ScreenId::RaceOverview, "RaceOverview") {
  FadeIn();
  AddSummary();
  AddChoices();
}

void RaceOverview::AddSummary() {
  const platform::Item panel = Main->Child("List");
  const auto addRow = [&](std::string_view label, std::string_view value) {
    List.Add<menu::MenuLabel2>({}, panel, "Elements/RaceOverview_Template.rvMenu", label, value);
  };
  // An option with a single value is left out, since the player had no choice in it.
  const auto addOption = [&](std::string_view label, const std::vector<std::string>& values, int active) {
    if (values.size() > 1) {
      addRow(label, content::OptionAt(values, active));
    }
  };

  content::GameMode& mode = *Game.Content.ActiveGameMode;
  addRow("button_GameType", mode.Title);
  if (mode.Chapters.size() > 1) {
    addRow("button_Chapter", mode.ActiveChapter->Title);
  }
  addRow("button_Level", mode.CurrentStunt()->Title);
  addRow("button_Car", mode.GetSelectedCar()->Title);
  addRow("button_Character", Game.Content.SelectedCharacter->Title);
  addOption("button_LapCount", mode.LapCount, mode.ActiveLapCount);
  addOption("button_AICount", mode.AICount, mode.ActiveAICount);
  addOption("button_AIDifficulty", mode.AIDifficulty, mode.ActiveAIDifficulty);
  addOption("menu_boosthealing", mode.BoostHealing, mode.ActiveBoostHealing);
  addOption("menu_DamageMultiplier", mode.DamageMultiplier, mode.ActiveDamageMultiplier);
  addOption("menu_physics_speed", mode.PhysicsSpeed, mode.ActivePhysicsSpeed);
  List.Format(0, 0, 0, SummaryStep);
}

void RaceOverview::AddChoices() {
  const auto addChoice = [this](std::string_view key) {
    Items.Add<menu::MenuLabel>({}, Main->Child("Items"), menu::templates::Row, key);
  };

  const content::GameMode& mode = *Game.Content.ActiveGameMode;
  // Starting the race has to stay the first choice, because Proceed recognises it by position 0.
  addChoice("menu_start_race");
  // The two extra rows depend on what the mode lets the player vary. With 3 lap counts but a
  // single opponent count, the tuning row appears and the car class row does not, even if there
  // are several classes.
  if (mode.LapCount.size() > 1 || mode.AICount.size() > 1 || mode.AIDifficulty.size() > 1) {
    addChoice("menu_race_tuning");
  }
  if (mode.CarClasses.size() > 1 && mode.AICount.size() > 1) {
    addChoice("menu_restrict_carclasses");
  }
  Items.Format(0, 0, 0, ChoiceStep);
}

// Both previews are filled again, as this screen does not come straight from car select.
void RaceOverview::Back() {
  FadeOut();
  CharacterSelect::OpenWithPreviews(Game);
  Game.PlaySound(menu::SelectionSound);
}

void RaceOverview::Proceed() {
  // The other rows can be selected, but pressing them does nothing.
  if (Items.Active == 0) {
    FadeOut();
    Game.Menus.ScrapClose();
    Start = true;
  }
}

void RaceOverview::Update(double /*elapsedTime*/) {
  // The flag is cleared before SetUpRun is called, so a set-up that fails is not tried again at
  // each update. It takes another press.
  if (std::exchange(Start, false) && Game.Content.SetUpRun(content::RunStarter::RaceOverview)) {
    Game.Navigator.StartRun(Game.Content.GameData);
  }
}

}  // namespace frontend
