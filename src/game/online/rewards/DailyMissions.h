#pragma once

#include <optional>

#include "game/menu/ConfirmOverlay.h"
#include "game/menu/MenuScreen.h"
#include "game/menu/lists/NewItemList.h"

namespace online {

/// Shows five fixed missions and the coin balance. Choosing a mission does nothing.
class DailyMissions : public menu::MenuScreen {
 public:
  DailyMissions(menu::Context& game, std::optional<menu::ScreenId> previousMenu);

  void Refresh() override;
  void Back() override;
  void MouseClick(const platform::Item& item, platform::Point position) override;
  void MouseRelease(const platform::Item& item, platform::Point position) override;

  /// Covers the screen with its overlay, and leaves only the back button enabled.
  void ShowConfirm(int confirmAction);
  void HideConfirm();

  /// What the overlay was last shown for.
  int ConfirmAction = 0;

 private:
  void AddEntries();
  void EnableCoinButtons();
  void DisableCoinButtons();

  menu::NewItemList Items{Game, *this};
  menu::MenuElements::Element* BackButton = nullptr;
  menu::ConfirmOverlay Confirm{Game, Menu};
  menu::MenuLabelID& ConfirmBackButton = Confirm.AddNoButton();
};

}  // namespace online
