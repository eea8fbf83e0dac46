#pragma once

#include <string>
#include <string_view>

namespace platform {

struct FeedPost {
  std::string Link;
  std::string Picture;
  std::string Title;
  std::string Caption;
  std::string Description;
};

struct AppRequest {
  std::string Title;
  std::string Message;
  std::string Link;
};

/// The way to Facebook, which answers through `FacebookEvents`. As it stands it offers no operation.
class FacebookBridge {
 public:
  enum class Operation {
    CreateSession,
    Login,
    Logout,
    GetUserInfo,
    GetUserFriends,
    FeedDialog,
    ApprequestDialog,
    PostAchievement,
    PostScore,
    DownloadImage,
    GetKeyHash,
  };

  virtual ~FacebookBridge() = default;

  [[nodiscard]] virtual bool Offers(Operation /*operation*/) const { return false; }

  virtual void CreateSession() {}
  virtual void Login() {}
  virtual void Logout() {}
  virtual void GetUserInfo() {}
  virtual void GetUserFriends() {}
  virtual void FeedDialog(const FeedPost& /*post*/) {}
  virtual void ApprequestDialog(const AppRequest& /*request*/) {}
  virtual void PostAchievement(std::string_view /*address*/) {}
  virtual void PostScore() {}
  virtual void DownloadImage(std::string_view /*address*/, std::string_view /*id*/) {}
  virtual std::string GetKeyHash(std::string_view /*package*/) { return {}; }
};

}  // namespace platform
