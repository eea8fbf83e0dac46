#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/Game.h"
#include "game/app/Logic.h"
#include "game/menu/Dispatch.h"
#include "game/online/facebook/FacebookManager.h"
#include "loopback/Loopback.h"
#include "platform/Variables.h"
#include "support/GameFixture.h"

namespace online {

/// A bridge that offers everything, notes what it is asked and leaves the answers to the test.
struct FakeFacebook : platform::FacebookBridge {
  bool Offers(Operation /*operation*/) const override { return true; }
  void CreateSession() override { Calls.emplace_back("CreateSession"); }
  void Login() override { Calls.emplace_back("Login"); }
  void Logout() override { Calls.emplace_back("Logout"); }
  void GetUserInfo() override { Calls.emplace_back("GetUserInfo"); }
  void GetUserFriends() override { Calls.emplace_back("GetUserFriends"); }
  // Just the link is noted, so a test cannot see the other parts of the post from here.
  void FeedDialog(const platform::FeedPost& post) override { Calls.push_back("Feed " + post.Link); }
  void ApprequestDialog(const platform::AppRequest& request) override {
    Calls.push_back("Invite " + request.Title + " " + request.Message);
  }
  void PostAchievement(std::string_view address) override { Calls.push_back("Post " + std::string(address)); }
  void PostScore() override { Calls.emplace_back("PostScore"); }
  void DownloadImage(std::string_view address, std::string_view id) override {
    Calls.push_back("Download " + std::string(address) + " " + std::string(id));
  }
  // The one request that is answered on the spot, always with the same text.
  std::string GetKeyHash(std::string_view package) override {
    Calls.push_back("GetKeyHash " + std::string(package));
    return "the key hash";
  }

  /// The calls since the last look.
  std::vector<std::string> Take() { return std::exchange(Calls, {}); }

  std::vector<std::string> Calls;
};

/// The game, with short cuts for its online side.
struct OnlineRig : support::GameFixture {
  using GameFixture::GameFixture;

  // Needs a game whose logic has created its manager, as the pointer is not checked.
  [[nodiscard]] FacebookManager& Facebook() const { return *Game().Logic().FBManager; }
  [[nodiscard]] platform::Item Child(std::string_view name) const {
    // There must be an active menu; an open overlay counts if it is the active one.
    return Context().Menus.ActiveMenu()->Menu->Child(name);
  }
  void Set(std::string_view variable, std::string_view text) const {
    Services().Variables.Set(variable, text);
  }

  [[nodiscard]] long TimesLogged(std::string_view text) const {
    // Counts lines and not occurrences, so a line that holds the text twice adds one.
    return std::ranges::count_if(LogLines(), [&](const auto& line) { return line.find(text) != line.npos; });
  }
  /// Runs frames until something that depends on a real socket holds.
  [[nodiscard]] bool Eventually(const std::function<bool()>& done) {
    return support::Eventually([this] { Frames(); }, done);
  }
};

}  // namespace online
