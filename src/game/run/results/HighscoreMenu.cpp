#include "game/run/results/HighscoreMenu.h"

#include "game/content/Content.h"
#include "game/core/LayoutConstants.h"
#include "game/menu/ButtonRow.h"
#include "game/online/facebook/FacebookManager.h"
#include "game/run/RunContext.h"
#include "game/run/WaysOut.h"
#include "game/run/results/RaceResultsHurlbolt.h"
#include "game/run/results/RunUploads.h"

namespace run {
namespace {

constexpr platform::Placement InView{{}, {core::Center, core::Top}, {core::Center, core::Top}};
constexpr platform::Placement OffLeft{{}, {core::Right, core::Top}, {core::Left, core::Top}};
constexpr platform::Placement OffRight{{}, {core::Left, core::Top}, {core::Right, core::Top}};
constexpr platform::Tween Slide{3, core::Sine};

}  // namespace

HighscoreMenu::HighscoreMenu(RunContext& run, std::shared_ptr<RunResult> result)
    : AfterRunScreen(run, menu::ScreenId::HighscoreMenu, "Highscore", std::move(result)) {
  if (const content::Mission* stunt = Game.Content.CurrentStunt()) {
    Menu->Child("RaceTitle")->SetText(Game.Translate(stunt->Title));
  }
  menu::AddButton(Items, Main, {"BackButton", menu::templates::ButtonRight}, "proceed", "button_mainmenu");
  AddRetryButton();
  AddNextStuntButton();
  const auto& friends = Run.FBManager.UserFriendsTable;
  if (Run.FBManager.IsLoginValid() && friends && !friends->empty()) {
    SwitchResultsButton = &menu::AddButton(Items, Main, {"SwitchButton", menu::templates::ButtonRight},
                                           "friends", "menu_friends");
  }
  Items.Format(0, 0, 0, 0);
}

void HighscoreMenu::OnUpdateImage(std::string_view id) {
  Game.Log("HighscoreMenu:OnUpdateImage " + std::string(id));
}

void HighscoreMenu::SlideTo(List list) {
  const bool global = list == List::Global;
  Menu->Child("FinishedPanel")->MoveTo(global ? InView : OffLeft, Slide);
  Menu->Child("FinishedPanelFriends")->MoveTo(global ? OffRight : InView, Slide);
  SwitchResultsButton->Item->SetId(global ? "friends" : "global");
  SwitchResultsButton->SetText(global ? "menu_friends" : "button_highscores");
}

void HighscoreMenu::Goto(std::string_view id) {
  if (id == "proceed") {
    LeaveForMenus(Game);
  } else if (id == "back") {
    SwitchTo<RaceResultsHurlbolt>();
  } else if (SwitchResultsButton && (id == "friends" || id == "global")) {
    SlideTo(id == "friends" ? List::Friends : List::Global);
  } else {
    AfterRunScreen::Goto(id);
  }
}

}  // namespace run
