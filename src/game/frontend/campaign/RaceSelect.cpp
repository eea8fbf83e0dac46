/*
 * Shows the stunts of the current chapter as tiles and writes the selected one into the chapter's
 * `ActiveRace`, which later screens use. `ChangeRace` runs once at the start and again on each new
 * selection, refilling the texts, the picture and the table of goals and records. The position is
 * also remembered in the shared state, so it survives `Back`, which clears the active race.
 */
#include "game/frontend/campaign/RaceSelect.h"

#include "game/content/Content.h"
#include "game/core/Lists.h"
#include "game/core/Palette.h"
#include "game/core/Text.h"
#include "game/menu/ButtonRow.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Navigator.h"
#include "game/menu/SharedState.h"
#include "game/menu/tiles/PictureTiles.h"
#include "game/menu/widgets/MenuLabel.h"

namespace frontend {
namespace {

constexpr std::string_view HeaderRow = "Elements/Race_Info_Template.rvMenu";
constexpr std::string_view NormalRow = "Elements/Race_Info_Template2.rvMenu";
constexpr std::string_view Blank = " ";
/// Half a line of text: blank rows make the spacing.
constexpr double RowStep = 12;

struct InfoRow {
  std::string_view Template;
  std::string_view Label;
  std::string Value;
  int BlankRowsAfter;
};

}  // namespace

RaceSelect::RaceSelect(menu::Context& game)
    : TileScreen(game, menu::ScreenId::RaceSelect), Chapter(*game.Content.CurrentChapter()) {
  for (content::Mission* stunt : Chapter.Races) {
    Tiles.Add<menu::MenuRace>("race", ItemsPanel, "Elements/RaceSelect_Template.rvMenu", *stunt);
  }
  // Used when the chapter has no active race. The remembered position may come from a longer
  // chapter, so it is capped: position 7 in a chapter of 5 stunts becomes 4.
  const int remembered = std::min(Game.Shared.RaceSelectSelection, Tiles.Count() - 1);
  // Each stunt gets a tile, in order, so an index into `Races` is also a tile index.
  Tiles.Active = core::findindex(Chapter.Races, Chapter.ActiveRace).value_or(remembered);
  Tiles.Format(0, 0, TileStep, 0);

  menu::AddBackButton(Items, Main);
  ProceedButtonItem = &menu::AddProceedButton(Items, Main);
  AddArrowsAround(Menu->Child("SelectionContent"));
  Items.Format(0, 0, 0, 0);
  ChangeRace();
}

void RaceSelect::ChangeRace() {
  Chapter.ActiveRace = Chapter.GetRace(Tiles.Active);
  Game.Shared.RaceSelectSelection = Tiles.Active;
  const content::Mission& stunt = *Chapter.ActiveRace;
  ShareWithLobby("Race", stunt.Name);

  Menu->Child("RaceTitle")->SetText(Game.Translate(stunt.Title));
  Menu->Child("RaceDescription")->SetText(Game.Translate(stunt.Description));
  Menu->Child("SelectedRaceImage")->SetImage(stunt.Texture);
  ShowRecord(stunt);

  ProceedButtonItem->Enabled = stunt.Available;
  if (stunt.Available) {
    ProceedButtonItem->Item->SetColor(core::Halfblack);
    ProceedButtonItem->NameItem->SetColor(core::White);
  } else {
    ProceedButtonItem->Hide();
  }
}

void RaceSelect::ShowRecord(const content::Mission& stunt) {
  // Medals count upwards from bronze at 0 to gold at 2, while the table lists gold first.
  const auto goal = [&](int medal) { return std::to_string(content::OptionAt(stunt.GoalScores, medal)); };
  const InfoRow rows[] = {
      {HeaderRow, "menu_goal_scores", std::string(Blank), 1},
      {NormalRow, "menu_goal_score_gold", goal(2), 1},
      {NormalRow, "menu_goal_score_silver", goal(1), 1},
      {NormalRow, "menu_goal_score_bronze", goal(0), 2},
      {HeaderRow, "menu_HighestScore", core::FormatText("%.0f", {stunt.HighestScore}), 5},
      {NormalRow, "menu_Attempts", std::to_string(stunt.PlayCount), 1},
      {NormalRow, "menu_TotalPlaytime", core::FormatTimeLong(stunt.TotalPlaytime), 1},
  };

  const platform::Item panel = Menu->Child("Track_Info");
  // The table is rebuilt for each selection; without the clearing, the rows of earlier stunts
  // would stay in the list.
  StatItems.Clear();
  for (const InfoRow& row : rows) {
    StatItems.Add<menu::MenuLabel2>({}, panel, row.Template, row.Label, row.Value);
    for (int blank = 0; blank < row.BlankRowsAfter; ++blank) {
      StatItems.Add<menu::MenuLabel2>({}, panel, NormalRow, Blank, Blank);
    }
  }
  // Blank rows take a full step as well. The gold row is third in the list and sits at 2 * 12 =
  // 24; the highest score, after two blanks below bronze, is tenth and sits at 9 * 12 = 108.
  StatItems.Format(0, 0, 0, RowStep);
}

void RaceSelect::Back() {
  Chapter.ActiveRace = nullptr;
  FadeOut();
  Game.Navigator.Open(menu::ScreenId::ChapterSelect);
  Game.PlaySound(menu::SelectionSound);
}

void RaceSelect::Proceed() {
  Chapter.ActiveRace = Chapter.GetRace(Tiles.Active);
  // A double click on a tile gets here even when the proceed button is hidden, so availability is
  // tested again.
  if (Chapter.ActiveRace->Available) {
    FadeOut();
    Game.Menus.ScrapClose();
    Game.Navigator.OpenCarSelect();
  }
}

}  // namespace frontend
