#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace online {

/// The player or a friend, as Facebook describes them. What it left out is empty.
struct FacebookUser {
  std::string id;
  std::string name;
  std::string gender;
  /// The address of the user's picture.
  std::string picture;
  /// The player's id on the game server, once the login has asked for it.
  std::optional<int> HighscoresID;
};

/// Reads the bridge's text form; a text that is no record gives an empty user.
FacebookUser ReadFacebookUser(std::string_view text);

/// Who the simulated Facebook answers with.
constexpr std::string_view FacebookFakeUserData = "{id = '9000', name = 'Demo Player', gender = 'other'}";
constexpr std::string_view FacebookFakeFriendsData[] = {
    "{id = '9001', name = 'Demo Friend 1', gender = 'female', picture = 'https://example.invalid/1.png'}",
    "{id = '9002', name = 'Demo Friend 2', gender = 'male', picture = 'https://example.invalid/2.png'}",
    "{id = '9003', name = 'Demo Friend 3', gender = 'female', picture = 'https://example.invalid/3.png'}",
    "{id = '9004', name = 'Demo Friend 4', gender = 'male', picture = 'https://example.invalid/4.png'}",
    "{id = '9005', name = 'Demo Friend 5', gender = 'other', picture = 'https://example.invalid/5.png'}",
    "{id = '9006', name = 'Demo Friend 6', gender = 'female', picture = 'https://example.invalid/6.png'}",
    "{id = '9007', name = 'Demo Friend 7', gender = 'male', picture = 'https://example.invalid/7.png'}",
};

}  // namespace online
