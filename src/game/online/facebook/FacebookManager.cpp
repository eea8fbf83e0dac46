#include "game/online/facebook/FacebookManager.h"

#include <fmt/core.h>

#include "game/core/TableText.h"
#include "game/menu/Dispatch.h"
#include "platform/System.h"
#include "platform/Variables.h"

namespace online {
namespace {

constexpr int SpinnerFrames = 10;
/// Lets the spinner show before the bridge takes over the screen.
constexpr double BridgeDelay = 0.3;
constexpr double SimulatedAnswerDelay = 1.5;

}  // namespace

FacebookManager::FacebookManager(menu::Context& game) : Game(game), Bridge(game.Host.Facebook) {
  for (int frame = 1; frame <= SpinnerFrames; ++frame) {
    LoadingImages.push_back(
        game.Host.Textures.Load(fmt::format("Loading\\Facebook\\facebook_load_32_frame_{:04}.RVT", frame)));
  }
}

void FacebookManager::Write(platform::TypedWriter& file) const {
  file.WriteInt(static_cast<int>(BestFriends.size()));
  for (const std::string& id : BestFriends) {
    file.WriteString(id);
  }
}

void FacebookManager::Read(platform::TypedReader& file) {
  BestFriends.clear();
  const int count = file.ReadInt();
  if (count < 0) {
    file.Fail();
  }
  for (int i = 0; i < count && !file.Failed(); ++i) {
    BestFriends.push_back(file.ReadString());
  }
}

bool FacebookManager::UsesBridge(Operation operation) const {
  const platform::Device device = Game.Host.System.Platform();
  const bool androidOnly = operation == Operation::CreateSession || operation == Operation::Login ||
                           operation == Operation::Logout || operation == Operation::GetUserFriends;
  return Bridge.Offers(operation) &&
         (androidOnly ? device == platform::Device::Android : device != platform::Device::Win32);
}

void FacebookManager::After(double seconds, std::function<void()> action) {
  Lifetime.After(Game.GameThread, seconds, std::move(action));
}

void FacebookManager::CreateSession() {
  if (UsesBridge(Operation::CreateSession)) {
    Bridge.CreateSession();
  } else if (SessionStatus == "INIT" || SessionStatus == "CLOSED") {
    Facebook_OnUpdateSessionStatus("CREATED_TOKEN_LOADED");
  }
}

void FacebookManager::Login(SessionButton* button) {
  StartActionFrom(button);
  if (UsesBridge(Operation::Login)) {
    After(BridgeDelay, [this] { Bridge.Login(); });
    return;
  }
  if (SessionStatus == "INIT" || SessionStatus == "CLOSED") {
    Facebook_OnUpdateSessionStatus("CREATED_TOKEN_LOADED");
  }
  if (SessionStatus == "CREATED" || SessionStatus == "CREATED_TOKEN_LOADED") {
    Facebook_OnUpdateSessionStatus("OPENING");
    After(SimulatedAnswerDelay, [this] { Facebook_OnUpdateSessionStatus("OPENED"); });
  }
}

void FacebookManager::Logout(SessionButton* button) {
  StartActionFrom(button);
  if (UsesBridge(Operation::Logout)) {
    Bridge.Logout();
  } else {
    After(0.5, [this] { Facebook_OnUpdateSessionStatus("CLOSED"); });
  }
}

void FacebookManager::GetUserInfo() {
  if (UsesBridge(Operation::GetUserInfo)) {
    Bridge.GetUserInfo();
  } else {
    Facebook_OnUpdateUserinfo(FacebookFakeUserData);
  }
}

void FacebookManager::GetUserFriends(SessionButton* button) {
  StartActionFrom(button);
  UserFriendsTable.emplace();
  if (UsesBridge(Operation::GetUserFriends)) {
    After(BridgeDelay, [this] { Bridge.GetUserFriends(); });
    return;
  }
  After(1, [this] {
    for (const std::string_view userFriend : FacebookFakeFriendsData) {
      Facebook_OnReceiveUserFriend(userFriend);
    }
    Facebook_OnUpdateUserFriends();
  });
}

void FacebookManager::FeedDialog(SessionButton* button, const platform::FeedPost& post) {
  StartActionFrom(button);
  if (UsesBridge(Operation::FeedDialog)) {
    Bridge.FeedDialog(post);
  } else {
    SimulatePublishing();
  }
}

void FacebookManager::ApprequestDialog(SessionButton* button, const platform::AppRequest& request) {
  StartActionFrom(button);
  if (UsesBridge(Operation::ApprequestDialog)) {
    Bridge.ApprequestDialog(request);
  } else {
    SimulatePublishing();
  }
}

void FacebookManager::PostAchievement(SessionButton* button, std::string_view achievementUrl) {
  if (!IsLoginValid()) {
    return;
  }
  ActionButton = button;
  if (UsesBridge(Operation::PostAchievement)) {
    Bridge.PostAchievement(achievementUrl);
  } else {
    SimulatePublishing();
  }
}

void FacebookManager::PostScore(SessionButton* button) {
  StartActionFrom(button);
  if (UsesBridge(Operation::PostScore)) {
    Bridge.PostScore();
  }
}

void FacebookManager::SimulatePublishing() {
  UpdateSessionStatus("PUBLISHING");
  After(SimulatedAnswerDelay, [this] { UpdateSessionStatus("PUBLISHED"); });
}

void FacebookManager::UpdateSessionStatus(const std::string& status) {
  SessionStatus = status;
  if (status == "OPENING") {
    StartAction();
  } else if (status == "CREATED" || status == "CREATED_TOKEN_LOADED" || status == "PUBLISHED") {
    StopAction();
  } else if (status == "OPENED" || status == "OPENED_TOKEN_UPDATED") {
    StopAction();
    GetUserInfo();
  } else if (status == "CLOSED_LOGIN_FAILED") {
    StopAction();
    if (Bridge.Offers(Operation::GetKeyHash)) {
      Bridge.GetKeyHash(Game.Host.Variables.Get("AppPackage"));
    }
  } else if (status == "CLOSED") {
    After(0.2, [this] { StopAction(); });
  }

  if (auto* screen = Game.Menus.ActiveMenu()) {
    screen->OnUpdateSessionStatus(status);
  }
}

bool FacebookManager::IsLoginValid() const {
  return SessionStatus == "OPENED" || SessionStatus == "OPENED_TOKEN_UPDATED" ||
         SessionStatus == "PUBLISHING" || SessionStatus == "PUBLISHED";
}

void FacebookManager::StartActionFrom(SessionButton* button) {
  ActionButton = button;
  StartAction();
}

void FacebookManager::StartAction() {
  DisableButtons();
  if (ActionButton != nullptr) {
    ActionButton->ShowLoading();
  }
}

void FacebookManager::StopAction() {
  EnableButtons();
  if (auto* button = std::exchange(ActionButton, nullptr)) {
    button->HideLoading();
  }
}

void FacebookManager::AddButton(core::Scope& owner, SessionButton& button) {
  Buttons.push_back(&button);
  button.UpdateStatus(*this);
  owner.OnEnd(Lifetime.Guard([this, gone = &button] {
    std::erase(Buttons, gone);
    if (ActionButton == gone) {
      ActionButton = nullptr;
    }
  }));
}

void FacebookManager::DisableButtons() {
  for (SessionButton* button : Buttons) {
    button->Disable();
    button->UpdateStatus(*this);
  }
}

void FacebookManager::EnableButtons() {
  for (SessionButton* button : Buttons) {
    button->Enable();
    button->UpdateStatus(*this);
  }
}

void FacebookManager::ClearButtons() { Buttons.clear(); }

std::vector<FacebookUser> FacebookManager::Friends() const {
  std::vector<FacebookUser> friends;
  if (UserFriendsTable) {
    for (const auto& [id, user] : *UserFriendsTable) {
      friends.push_back(user);
    }
  }
  return friends;
}

void FacebookManager::RequestPicture(const FacebookUser& user) const {
  if (!user.picture.empty() && !user.id.empty() && Bridge.Offers(Operation::DownloadImage)) {
    Bridge.DownloadImage(user.picture, user.id);
  }
}

platform::Texture FacebookManager::PictureOf(const std::string& id) const {
  const auto found = Images.find(id);
  return found != Images.end() ? found->second : nullptr;
}

void FacebookManager::Facebook_OnUpdateSessionStatus(std::string_view status) {
  Game.Log(status);
  UpdateSessionStatus(std::string(status));
}

void FacebookManager::Facebook_OnUpdateUserinfo(std::string_view user) {
  UserinfoTable = ReadFacebookUser(user);
  if (auto* screen = Game.Menus.ActiveMenu()) {
    screen->OnUpdateUserinfo();
  }
  RequestPicture(UserinfoTable);
  GetUserFriends(nullptr);
}

void FacebookManager::Facebook_OnReceiveUserFriend(std::string_view userFriend) {
  if (!UserFriendsTable) {
    UserFriendsTable.emplace();
  }
  if (const FacebookUser user = ReadFacebookUser(userFriend); !user.id.empty()) {
    (*UserFriendsTable)[user.id] = user;
  }
}

void FacebookManager::Facebook_OnUpdateUserFriends() {
  After(2, [this] { StopAction(); });
  if (auto* screen = Game.Menus.ActiveMenu()) {
    screen->OnUpdateUserFriends();
  }
}

void FacebookManager::Facebook_OnUpdateUserLikes(std::string_view likes) {
  Game.Log(likes);
  UserLikesTable = core::UnSerialize(likes);
  if (auto* screen = Game.Menus.ActiveMenu()) {
    screen->OnUpdateUserinfo();
  }
}

void FacebookManager::Facebook_OnReceiveImage(const platform::Texture& texture, std::string_view id) {
  if (!texture || id.empty()) {
    return;
  }
  Images[std::string(id)] = texture;
  if (auto* screen = Game.Menus.ActiveMenu(); screen != nullptr && id == UserinfoTable.id) {
    screen->OnUpdateUserinfo();
  }
  if (auto* screen = Game.Menus.ActiveMenu()) {
    screen->OnUpdateImage(id);
  }
}

}  // namespace online
