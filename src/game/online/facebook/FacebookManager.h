#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/SavegameRecord.h"
#include "game/core/Scope.h"
#include "game/core/TableValue.h"
#include "game/menu/Context.h"
#include "game/online/facebook/FacebookUser.h"
#include "game/online/facebook/SessionButton.h"
#include "platform/FacebookBridge.h"
#include "platform/OnlineEvents.h"

namespace online {

/// The player's Facebook session and all that was fetched from it. Where the bridge cannot be asked, the
/// answers are simulated on timers. Every event is passed on to the active screen.
class FacebookManager : public platform::FacebookEvents, public core::SavegameRecord {
 public:
  explicit FacebookManager(menu::Context& game);

  /// The savegame's block: the best friends.
  void Write(platform::TypedWriter& file) const override;
  void Read(platform::TypedReader& file) override;

  // `button` shows the spinner while the action runs. It is null, or one that was added with `AddButton`.
  void CreateSession();
  void Login(SessionButton* button);
  void Logout(SessionButton* button);
  void GetUserInfo();
  void GetUserFriends(SessionButton* button);
  void FeedDialog(SessionButton* button, const platform::FeedPost& post);
  void ApprequestDialog(SessionButton* button, const platform::AppRequest& request);
  /// Does nothing unless the player is logged in.
  void PostAchievement(SessionButton* button, std::string_view achievementUrl);
  void PostScore(SessionButton* button);

  /// Calls `action` after a wait, whichever screen is active by then.
  void After(double seconds, std::function<void()> action);

  void UpdateSessionStatus(const std::string& status);
  [[nodiscard]] bool IsLoginValid() const;

  /// Actions do not nest: one `StopAction` ends whatever is open.
  void StartAction();
  void StopAction();

  /// The button stays registered until `owner` ends, which it must before the button goes.
  void AddButton(core::Scope& owner, SessionButton& button);
  void DisableButtons();
  void EnableButtons();
  void ClearButtons();

  /// The friends that have arrived, in the order of their ids.
  [[nodiscard]] std::vector<FacebookUser> Friends() const;
  /// Asks the bridge for a user's picture, if it can fetch pictures.
  void RequestPicture(const FacebookUser& user) const;
  /// Null until the picture has arrived.
  [[nodiscard]] platform::Texture PictureOf(const std::string& id) const;

  void Facebook_OnUpdateSessionStatus(std::string_view status) override;
  void Facebook_OnUpdateUserinfo(std::string_view user) override;
  void Facebook_OnReceiveUserFriend(std::string_view userFriend) override;
  void Facebook_OnUpdateUserFriends() override;
  void Facebook_OnUpdateUserLikes(std::string_view likes) override;
  void Facebook_OnReceiveImage(const platform::Texture& texture, std::string_view id) override;

  std::string SessionStatus = "INIT";
  FacebookUser UserinfoTable;
  /// By id; absent until the first friends request.
  std::optional<std::map<std::string, FacebookUser>> UserFriendsTable;
  core::TableValue UserLikesTable;
  std::map<std::string, platform::Texture> Images;
  std::vector<std::string> BestFriends;
  /// The frames of the buttons' spinner.
  std::vector<platform::Texture> LoadingImages;

 private:
  using Operation = platform::FacebookBridge::Operation;

  [[nodiscard]] bool UsesBridge(Operation operation) const;
  void StartActionFrom(SessionButton* button);
  void SimulatePublishing();

  menu::Context& Game;
  platform::FacebookBridge& Bridge;
  std::vector<SessionButton*> Buttons;
  SessionButton* ActionButton = nullptr;
  core::Scope Lifetime;
};

}  // namespace online
