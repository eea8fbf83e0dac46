#include "game/online/Online.h"

#include "game/menu/Dispatch.h"
#include "game/online/friends/FacebookFriendsMenu.h"
#include "game/online/friends/FacebookFriendsSelectorMenu.h"
#include "game/online/friends/FacebookTest.h"
#include "game/online/login/LoginMenu.h"
#include "game/online/login/UserLookup.h"
#include "game/online/rewards/DailyMissions.h"
#include "game/online/rewards/RewardPopup.h"
#include "game/online/steam/Lobby_Connecting.h"
#include "game/online/steam/SteamHooks.h"
#include "platform/EntryPoints.h"

namespace online {

using menu::ScreenId;

Online::Online(menu::Context& game, FacebookManager& facebook)
    : Steam(std::make_shared<SteamHooks>(game)),
      Game(game),
      FBManager(facebook),
      Lookup(std::make_unique<UserLookup>(game, facebook)),
      CoinRewards(std::make_unique<Rewards>(game)) {
  game.Host.EntryPoints.Steam = Steam;
}

Online::~Online() = default;

void Online::Open(ScreenId screen, std::optional<ScreenId> previousMenu) {
  menu::Dispatch& menus = Game.Menus;
  switch (screen) {
    case ScreenId::LoginMenu:
      menus.Open<LoginMenu>(FBManager, *Lookup, previousMenu);
      break;
    case ScreenId::FacebookFriendsSelectorMenu:
      menus.Open<FacebookFriendsSelectorMenu>(FBManager, previousMenu);
      break;
    case ScreenId::FacebookFriendsMenu:
      menus.Open<FacebookFriendsMenu>(FBManager, previousMenu);
      break;
    case ScreenId::FacebookTest:
      menus.Open<FacebookTest>(FBManager);
      break;
    case ScreenId::FaceBookLikePopup:
      menus.Open<RewardPopup>(*CoinRewards, Reward::Like, previousMenu);
      break;
    case ScreenId::GooglePlayRatePopup:
      menus.Open<RewardPopup>(*CoinRewards, Reward::Rate, previousMenu);
      break;
    case ScreenId::DailyMissions:
      menus.Open<DailyMissions>(previousMenu);
      break;
    case ScreenId::Lobby_Connecting:
      menus.Open<Lobby_Connecting>();
      break;
    default:
      break;
  }
}

void Online::Settle() { CoinRewards->Settle(); }

}  // namespace online
