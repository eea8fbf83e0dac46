/*
 * Builds the mission list with its back button, and switches between the list and a confirm
 * overlay laid over it. Showing the overlay disables the missions and hiding it enables them
 * again, while the input methods check whether it is visible to decide what a key or click may
 * reach.
 */
#include "game/online/rewards/DailyMissions.h"

#include <fmt/core.h>

#include "game/menu/Dispatch.h"
#include "game/menu/ItemsPanel.h"
#include "game/menu/Navigator.h"
#include "game/menu/Templates.h"
#include "game/menu/elements/LabelDailyMission.h"
#include "game/menu/widgets/MenuLabelID.h"

namespace online {
namespace {

using menu::ScreenId;

constexpr int MissionCount = 5;
constexpr double MissionStep = 80;
constexpr bool Glowing = true;

}  // namespace

DailyMissions::DailyMissions(menu::Context& game, std::optional<ScreenId> previousMenu)
    : MenuScreen(game, ScreenId::DailyMissions, "DailyMissions", previousMenu) {
  menu::PlaceItemsPanel(*this, Game.VirtualSize().Height);
  AddEntries();
  UpdateCoincount();
  OnEnterKey([this] {
    // While the overlay is up, Enter must not trigger the entry selected in the list beneath it.
    if (!Confirm.Visible()) {
      Items.ReleaseSelection();
    }
  });
}

void DailyMissions::AddEntries() {
  Items.UsePanel(Main->Child("Items"));
  // Counts from 1 because the number goes into the text keys, padded to four digits: mission 3
  // gives "DailyMission_Name_0003".
  for (int mission = 1; mission <= MissionCount; ++mission) {
    Items.Add<menu::MenuElements::LabelDailyMissionItem>(
        "Elements/DailyMissionItem_Template.rvMenu", fmt::format("DailyMission_Name_{:04}", mission),
        fmt::format("DailyMission_Description_{:04}", mission));
  }
  Items.Format(0, 0, 0, MissionStep);

  Items.UsePanel(Main->Child("BackButton"));
  // The list owns the button. The pointer is kept so that `DisableCoinButtons` can tell it from
  // the missions.
  BackButton = &Items.Add<menu::MenuElements::Label>(menu::templates::ButtonLeft, "button_back", Glowing);
  BackButton->OnReleased = Lifetime.Guard([this] { Back(); });
}

void DailyMissions::Refresh() { Game.Navigator.Open(Id, PreviousMenu); }

// Goes to the main menu whatever the previous menu was.
void DailyMissions::Back() {
  FadeOut();
  Game.Menus.ScrapClose();
  Game.Navigator.Open(ScreenId::MainMenu);
}

void DailyMissions::MouseClick(const platform::Item& item, platform::Point /*position*/) {
  Game.Log(item->Id());
  // A click moves the overlay's selection only while the overlay is visible, and only for an item
  // that has an id.
  if (!item->Id().empty() && Confirm.Visible()) {
    Confirm.Items.SetSelection(item);
  }
}

void DailyMissions::MouseRelease(const platform::Item& item, platform::Point /*position*/) {
  if (item->Id() == "no") {
    HideConfirm();
  } else if (item->Id() == "back") {
    Back();
  }
}

void DailyMissions::ShowConfirm(int confirmAction) {
  ConfirmAction = confirmAction;
  // Comes with `EnableCoinButtons` in `HideConfirm`; a way of closing the overlay that skipped it
  // would leave the missions disabled.
  DisableCoinButtons();
  Confirm.Show();
  ConfirmBackButton.SetText("button_proceed");
}

void DailyMissions::HideConfirm() {
  Confirm.Hide();
  EnableCoinButtons();
}

void DailyMissions::EnableCoinButtons() {
  for (const auto& entry : Items.Items) {
    entry->Enabled = true;
  }
}

void DailyMissions::DisableCoinButtons() {
  for (const auto& entry : Items.Items) {
    // Deactivates every entry, the back button too, so that none stays highlighted under the
    // overlay.
    entry->Deactivate();
    entry->Enabled = entry.get() == BackButton;
  }
}

}  // namespace online
