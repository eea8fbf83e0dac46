#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/menu/Handler.h"

namespace menu {

/// A screen. Its constructor brings up its layout; it is left by making another screen the active one.
class MenuScreen : public Handler {
 public:
  /// Pushes the layout and shows its children "Main" and "Dirt", where it has them, at once.
  MenuScreen(Context& game, ScreenId id, std::string_view layout, std::optional<ScreenId> previousMenu = {});

  /// Opens a new screen of this class, with no screen to go back to.
  void Refresh() override;

  /// The layout's own buttons; unless overridden they do what the keys do.
  virtual void ProceedButton(const platform::Item& /*item*/) { Proceed(); }

  virtual void MouseDoubleClick(const platform::Item& /*item*/, platform::Point /*position*/) {}
  virtual void MouseActivate(const platform::Item& /*item*/) {}
  virtual void MouseDeactivate(const platform::Item& /*item*/) {}
  virtual void MouseSwipeBegan() {}
  virtual void MouseSwipeChanged(platform::Point /*delta*/) {}
  virtual void MouseSwipeEnded(platform::Point /*velocity*/) {}

  virtual void KeyboardHidden() {}
  virtual void ShowSixenseInitScreen(std::string_view /*message*/) {}
  virtual void HideSixenseInitScreen() {}

  // News from Facebook and from the game server reaches whichever screen is active.
  virtual void OnUpdateSessionStatus(std::string_view /*status*/) {}
  virtual void OnUpdateUserinfo() {}
  virtual void OnUpdateUserFriends() {}
  virtual void OnUpdateImage(std::string_view /*id*/) {}
  virtual void OnReceiveResults() {}
  virtual void OnConnectFailed() {}

  [[nodiscard]] bool Active() const;

  /// Fades `Main` out and hides `Dirt` at once.
  void FadeOut();

  /// The screen's content, and the backdrop behind it.
  platform::Item Main;
  platform::Item Dirt;
  /// The frame that all screens share.
  platform::Item ScrapTop;
  platform::Item ScrapBottom;
  platform::Item Logo;
  bool ShowLogo = false;
  std::optional<ScreenId> PreviousMenu;

 protected:
  /// Hides `Main` and fades it in.
  void FadeIn();
  /// The usual way out: fades out, closes the edge panels and opens `target` with this screen as the one to
  /// come back to.
  void Leave(ScreenId target);
  /// Writes the wallet's balance into the layout's coin balance.
  void UpdateCoincount();
  /// Calls `action` on each press of Enter or Return while this screen is the active one.
  void OnEnterKey(std::function<void()> action);
};

}  // namespace menu
