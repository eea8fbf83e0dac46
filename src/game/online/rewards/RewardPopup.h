#pragma once

#include <optional>

#include "game/menu/MenuScreen.h"
#include "game/menu/lists/NewItemList.h"
#include "game/online/rewards/Rewards.h"

namespace online {

/// Offers a one-time reward: this is both `FaceBookLikePopup` and `GooglePlayRatePopup`.
class RewardPopup : public menu::MenuScreen {
 public:
  RewardPopup(menu::Context& game, Rewards& rewards, Reward reward,
              std::optional<menu::ScreenId> previousMenu);

 private:
  void AddButton(std::string_view panel, std::string_view key, std::function<void()> action);

  menu::NewItemList Items{Game, *this};
};

}  // namespace online
