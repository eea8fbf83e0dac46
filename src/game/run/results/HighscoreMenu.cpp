/*
 * Builds the global and the friends' highscore lists from the server's reply and slides one or the
 * other into view. The constructor places the buttons, gives each list its panel and, if a reply
 * is there, has Fill sort the entries, choose those that fit and add their rows. Button presses
 * arrive in Goto as ids. The switch button's own id records which list comes next, so SlideTo has
 * to change it together with the panels.
 */
#include "game/run/results/HighscoreMenu.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "game/content/Content.h"
#include "game/menu/ButtonRow.h"
#include "game/menu/Looks.h"
#include "game/online/facebook/FacebookManager.h"
#include "game/online/widgets/HighscoreUser.h"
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

constexpr double RowStep = 50;
constexpr int PodiumPlaces = 3;

/// Of equal scores the better place on the server goes first, and one without a place last.
bool BetterFirst(const online::ScoreRow& x, const online::ScoreRow& y) {
  constexpr int Unplaced = std::numeric_limits<int>::max();
  // Comparing a missing place as the largest int puts it behind any real place without a separate
  // case.
  return x.Score != y.Score ? x.Score > y.Score : x.Place.value_or(Unplaced) < y.Place.value_or(Unplaced);
}

/// The positions of the entries to show: the best, of which the last gives way to a player further down.
std::vector<int> ShownPositions(const std::vector<online::ScoreRow>& entries, std::size_t room) {
  std::vector<int> positions(std::min(entries.size(), room));
  std::iota(positions.begin(), positions.end(), 0);
  const auto own =
      std::find_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.LocalUser; });
  if (own != entries.end() && !positions.empty()) {
    // With ten entries and room for six, the positions are 0 to 5. A player at position 8 turns
    // the last into 8, while one at position 2 is already shown and leaves it at 5. The check for
    // an empty list above matters because back() needs an element.
    positions.back() = std::max(positions.back(), static_cast<int>(own - entries.begin()));
  }
  return positions;
}

}  // namespace

HighscoreMenu::HighscoreMenu(RunContext& run, std::shared_ptr<RunResult> result)
    : AfterRunScreen(run, menu::ScreenId::HighscoreMenu, "Highscore", std::move(result)) {
  if (const content::Mission* stunt = Game.Content.CurrentStunt()) {
    Menu->Child("RaceTitle")->SetText(Game.Translate(stunt->Title));
  }
  menu::AddButton(Items, Main, {"BackButton", menu::templates::ButtonRight}, "proceed", "button_mainmenu");
  AddRetryButton();
  ShowNextTrackButton();
  const auto& friends = Run.FBManager.UserFriendsTable;
  if (Run.FBManager.IsLoginValid() && friends && !friends->empty()) {
    SwitchResultsButton = &menu::AddButton(Items, Main, {"SwitchButton", menu::templates::ButtonRight},
                                           "friends", "menu_friends");
  }
  Items.Format(0, 0, 0, 0);

  // Both panels have to be set before Fill, which measures the panel to learn how many rows fit.
  GlobalRows.UsePanel(Menu->Child("FinishedPanel"));
  FriendRows.UsePanel(Menu->Child("FinishedPanelFriends"));
  // Without a reply both panels stay empty and the buttons still work.
  if (const auto& lists = Result->Uploads->Results()) {
    Fill(List::Global, lists->Scores);
    Fill(List::Friends, lists->FriendsScores);
  }
}

void HighscoreMenu::Fill(List list, std::vector<online::ScoreRow> entries) {
  menu::NewItemList& rows = list == List::Global ? GlobalRows : FriendRows;
  // The entries are this function's own copy, so sorting leaves the shared result as it was. The
  // stable sort keeps the server's order where both score and place are equal.
  std::stable_sort(entries.begin(), entries.end(), BetterFirst);
  // The cast drops a row that would fit only in part: a height of 320 gives 6.4 and so 6 rows.
  const auto room = static_cast<std::size_t>(rows.Panel->GetSize().Height / RowStep);
  for (const int position : ShownPositions(entries, room)) {
    const online::ScoreRow& entry = entries[position];
    // This looks at the position in the sorted list, not at the row on screen, so a player moved
    // up into the last row gets no podium look.
    const bool onPodium = position < PodiumPlaces;
    online::HighscoreUser::Record user{.id = entry.FacebookID,
                                       .name = entry.Name.value_or(""),
                                       .score = std::floor(entry.Score),
                                       .picture = PictureOf(entry.FacebookID)};
    if (entry.Place) {
      // The global list shows the server's place. The friends' list counts from its own top
      // instead, so position 0 is rank 1. An entry without a place is given no rank in either.
      user.rank = list == List::Global ? *entry.Place : position + 1;
    }
    const auto& row = rows.Add<online::HighscoreUser>(
        onPodium ? online::HighscoreTopRowTemplate : online::HighscoreRowTemplate, Run.FBManager,
        std::move(user));
    // The player's own row comes first in this choice: it pulses even on the podium, where others
    // get a steady colour.
    if (entry.LocalUser) {
      menu::Animate(row.Item, core::HalfBlackResults, core::SelectedOrangeResults,
                    core::Looping(1, core::FullSine));
    } else if (onPodium) {
      row.Item->SetColor(core::SelectedOrangeResults);
    }
  }
  rows.Format(0, 0, 0, RowStep);
}

std::string HighscoreMenu::PictureOf(const std::string& facebookId) const {
  const auto& friends = Run.FBManager.UserFriendsTable;
  // Without a friends table the only picture at hand is the player's own, and other ids get an
  // empty string.
  if (!friends) {
    const online::FacebookUser& player = Run.FBManager.UserinfoTable;
    return facebookId == player.id ? player.picture : "";
  }
  const auto found = friends->find(facebookId);
  return found == friends->end() ? "" : found->second.picture;
}

void HighscoreMenu::OnUpdateImage(std::string_view id) {
  Game.Log("HighscoreMenu:OnUpdateImage " + std::string(id));
}

// Needs the switch button to exist, which Goto checks before calling.
void HighscoreMenu::SlideTo(List list) {
  const bool global = list == List::Global;
  Menu->Child("FinishedPanel")->MoveTo(global ? InView : OffLeft, Slide);
  Menu->Child("FinishedPanelFriends")->MoveTo(global ? OffRight : InView, Slide);
  Menu->Child("ListTitle")->SetText(Game.Translate(global ? "button_highscores" : "menu_friends"));
  SwitchResultsButton->Item->SetId(global ? "friends" : "global");
  SwitchResultsButton->SetText(global ? "menu_friends" : "button_highscores");
}

void HighscoreMenu::Goto(std::string_view id) {
  if (id == "proceed") {
    LeaveForMenus(Game);
  } else if (id == "back") {
    // The new screen gets the same result with Won already set, so the run is not counted or paid
    // again.
    SwitchTo<RaceResultsHurlbolt>();
  } else if (SwitchResultsButton && (id == "friends" || id == "global")) {
    SlideTo(id == "friends" ? List::Friends : List::Global);
  } else {
    AfterRunScreen::Goto(id);
  }
}

}  // namespace run
