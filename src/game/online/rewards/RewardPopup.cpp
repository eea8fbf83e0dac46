/*
 * Builds the popup for either reward. The reward picks the screen id and the layout, while the
 * text is shared and gets the reward's amount filled in. Proceeding only hands the claim to
 * `Rewards`, which later opens the main menu itself, so the popup does not leave on its own.
 */
#include "game/online/rewards/RewardPopup.h"

#include "game/core/Text.h"
#include "game/menu/SharedState.h"
#include "game/menu/Templates.h"
#include "game/menu/elements/Label.h"

namespace online {

using menu::ScreenId;

RewardPopup::RewardPopup(menu::Context& game, Rewards& rewards, Reward reward,
                         std::optional<ScreenId> previousMenu)
    : MenuScreen(game, reward == Reward::Like ? ScreenId::FaceBookLikePopup : ScreenId::GooglePlayRatePopup,
                 reward == Reward::Like ? "Confirm_FaceBookLikeCoins" : "Confirm_GooglePlayRateCoins",
                 previousMenu) {
  Game.Shared.Resolutie = Game.VirtualSize().Width;
  Menu->Child("DialogText")
      ->SetText(core::FormatText(Game.Translate("menu_rate_googleplaytext"), {Rewards::AmountOf(reward)}));

  AddButton("BackButton", "button_back", [this] { Leave(ScreenId::MainMenu); });
  // `reward` is captured by value because the parameter is gone when the button is released;
  // `rewards` outlives the popup.
  AddButton("ProceedButton", "button_proceed", [&rewards, reward] { rewards.Claim(reward); });
  OnEnterKey([this] { Items.ReleaseSelection(); });
}

void RewardPopup::AddButton(std::string_view panel, std::string_view key, std::function<void()> action) {
  Items.UsePanel(Main->Child(panel));
  Items.Add<menu::MenuElements::Label>(menu::templates::FittedRow, key).OnReleased =
      Lifetime.Guard(std::move(action));
}

}  // namespace online
