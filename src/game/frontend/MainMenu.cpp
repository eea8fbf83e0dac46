/*
 * Builds the root menu in one pass: the column of entries, the daily missions, the rewards still
 * open and the coin count. Each entry gets a release handler that leaves for its screen, and the
 * Enter key releases the selected entry to reach the same handlers. A session is requested shortly
 * after, and the status it reports may trigger a login.
 */
#include "game/frontend/MainMenu.h"

#include "game/content/Content.h"
#include "game/core/Text.h"
#include "game/menu/SharedState.h"
#include "game/menu/Templates.h"
#include "game/menu/elements/LabelDailyMission.h"
#include "game/online/facebook/FacebookManager.h"

namespace frontend {
namespace {

using menu::ScreenId;
using menu::MenuElements::Label;

constexpr double EntryStep = 60;
constexpr double SessionDelay = 0.01;
constexpr bool Glowing = true;

}  // namespace

MainMenu::MainMenu(menu::Context& game, online::FacebookManager& facebook,
                   std::optional<ScreenId> previousMenu)
    : MenuScreen(game, ScreenId::MainMenu, "MainMenu", previousMenu), FBManager(facebook) {
  ShowLogo = true;
  Game.Shared.Resolutie = Game.VirtualSize().Width;

  AddColumn();
  // `UsePanel` picks where the following `Add` calls put their entries, so it must come before
  // them.
  Items.UsePanel(Main->Child("DailyMissionItemsPanel"));
  LeadTo(Items.Add<menu::MenuElements::LabelDailyMission>("Elements/DailyMission_Template.rvMenu",
                                                          "menu_DailyMissions", Glowing),
         ScreenId::DailyMissions);

  const content::TapJoyLib& wallet = Game.Content.TapJoy;
  if (!wallet.IsRated) {
    AddReward("GooglePlayItems", "Elements/GP_text_template_Coins.rvMenu", "menu_rate_googleplaycredits",
              wallet.RateAmount, ScreenId::GooglePlayRatePopup);
  }
  if (!wallet.IsLiked) {
    AddReward("FacebookItems", "Elements/FB_text_template_Coins.rvMenu", "menu_like_freecredits",
              wallet.LikeAmount, ScreenId::FaceBookLikePopup);
  }

  OnEnterKey([this] { Items.ReleaseSelection(); });
  UpdateCoincount();
  // The manager's own timer, because the session is wanted even if the player has moved on by then.
  FBManager.After(SessionDelay, [&facebook] { facebook.CreateSession(); });
}

void MainMenu::OnUpdateSessionStatus(std::string_view status) {
  if (status == "CREATED_TOKEN_LOADED") {
    FBManager.Login(nullptr);
  }
}

void MainMenu::AddColumn() {
  using menu::templates::Row;
  Items.UsePanel(Main->Child("Items"));
  Items.Add<Label>(Row, "menu_singleplayer").OnReleased = Lifetime.Guard([this] {
    // The mode is set before leaving, because the chapter screen takes `ActiveGameMode` as it is
    // built.
    Game.Shared.TutorialMode = false;
    Game.Content.ActiveGameMode = &Game.Content.Hurlbolt;
    Leave(ScreenId::ChapterSelect);
  });
  LeadTo(Items.Add<Label>(Row, "menu_shop", Glowing), ScreenId::Shop);
  LeadTo(Items.Add<Label>(Row, "menu_shopupgrades", Glowing), ScreenId::ShopUpgrades);
  // Checked once, while the column is built, so a login that succeeds later does not add the
  // friends entry to this menu.
  if (FBManager.IsLoginValid()) {
    LeadTo(Items.Add<Label>("Elements/FB_text_template.rvMenu", "menu_friends"),
           ScreenId::FacebookFriendsSelectorMenu);
  }
  LeadTo(Items.Add<Label>(Row, "menu_options"), ScreenId::AudioOptions);
  Items.Format(0, 0, 0, EntryStep);
}

void MainMenu::AddReward(std::string_view panel, std::string_view templateFile, std::string_view key,
                         int amount, ScreenId popup) {
  Items.UsePanel(Main->Child(panel));
  // The amount is filled into the translated text, so the translation of `key` has to carry the
  // placeholder.
  LeadTo(Items.Add<Label>(templateFile, core::FormatText(Game.Translate(key), {amount})), popup);
}

void MainMenu::LeadTo(menu::MenuElements::Element& entry, ScreenId target) {
  entry.OnReleased = Lifetime.Guard([this, target] { Leave(target); });
}

}  // namespace frontend
