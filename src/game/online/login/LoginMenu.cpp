/*
 * Drives the login screen, where the player logs in with Facebook, logs in without it, or skips.
 * The Facebook way may have to wait until the manager knows the user, and the callbacks for
 * session and user info then carry it on. Both logins end in a request through the user lookup and
 * a time-out that holds the buttons meanwhile. The lookup itself calls `Goto` when the id arrives.
 */
#include "game/online/login/LoginMenu.h"

#include "game/content/Content.h"
#include "game/menu/Looks.h"
#include "game/menu/SharedState.h"
#include "game/online/facebook/FacebookManager.h"
#include "game/online/login/UserLookup.h"
#include "game/online/widgets/FacebookButton.h"

namespace online {
namespace {

using menu::ScreenId;

constexpr std::string_view BigButtonTemplate = "Elements/MenuFacebookButtonBig.rvMenu";
constexpr double BigButtonStep = 124;
constexpr double FirstSessionDelay = 1;
constexpr double FreshSessionDelay = 0.3;
constexpr double TimeOut = 5;

/// A Facebook button that lights up while it is selected.
class LoginButton : public FacebookButton {
 public:
  using FacebookButton::FacebookButton;

  void Activate() override { menu::Flash(Item, core::SelectDarkOrange); }
  void Deactivate() override { Item->FadeTo(core::Halfblack); }
};

// A valid login is not enough, since the user's id can still be empty; a lookup needs both.
bool HasUserinfo(const FacebookManager& facebook) {
  return facebook.IsLoginValid() && !facebook.UserinfoTable.id.empty();
}

}  // namespace

LoginMenu::LoginMenu(menu::Context& game, FacebookManager& facebook, UserLookup& lookup,
                     std::optional<ScreenId> previousMenu)
    : MenuScreen(game, ScreenId::LoginMenu, "LoginMenu", previousMenu),
      FBManager(facebook),
      Lookup(lookup),
      Name(game, Menu, [this](const std::string& name) { DoSimpleLogin(name); }),
      UserinfoKnown(HasUserinfo(facebook)) {
  menu::Animate(Menu->Child("IntroTextFlash"), core::White, core::Invisible, core::Looping(1, core::Sine));
  ShowLogo = true;
  Game.Shared.Resolutie = Game.VirtualSize().Width;

  AddButtons();
  // Closing the entry is what hides the on-screen keyboard, so it must not outlast the screen.
  Lifetime.OnEnd([this] { Name.Close(); });
  CreateSessionAfter(FirstSessionDelay);
}

void LoginMenu::AddButtons() {
  FBManager.ClearButtons();
  Items.UsePanel(Main->Child("Items"));

  FacebookButton& facebook = AddButton(BigButtonTemplate, "button_Facebook_Login_Long");
  facebook.SetActions([this, &facebook] { FBManager.Login(&facebook); }, [this] { DoFacebookLogin(); });

  FacebookButton& simple = AddButton(BigButtonTemplate, "button_NoFacebook_Login");
  simple.Item->Child("FacebookIcon")->SetColor(core::Invisible);
  simple.OnReleased = [this] { Lifetime.Defer(Game.GameThread, [this] { LogInWithoutFacebook(); }); };
  // Spaces the two big buttons before the list turns to the bottom panel.
  Items.Format(0, 0, 0, BigButtonStep);

  Items.UsePanel(Main->Child("BottomItems"));
  FacebookButton& skip = AddButton(FacebookButtonTemplate, "button_Skip_Login");
  skip.Item->Child("FacebookIcon")->SetColor(core::Invisible);
  skip.OnReleased = Lifetime.Guard([this] { Goto(ScreenId::MainMenu); });
}

FacebookButton& LoginMenu::AddButton(std::string_view templateFile, std::string_view key) {
  auto& button = Items.Add<LoginButton>(templateFile, FBManager, key, key);
  button.Item->SetColor(core::Halfblack);
  return button;
}

void LoginMenu::CreateSessionAfter(double seconds) {
  // The manager's own timer, because the session is wanted even if the player has moved on by then.
  FBManager.After(seconds, [&facebook = FBManager] { facebook.CreateSession(); });
}

void LoginMenu::OnUpdateSessionStatus(std::string_view status) {
  // Without a valid login the known user is out of date. Forgetting it makes the next "OPENED"
  // wait for new user info instead of asking with the old id.
  if (!FBManager.IsLoginValid()) {
    UserinfoKnown = false;
    WaitingForUserinfo = false;
  }
  if (status == "OPENED") {
    DoFacebookLogin();
  } else if (status == "CLOSED") {
    CreateSessionAfter(FreshSessionDelay);
  }
}

void LoginMenu::OnUpdateUserinfo() {
  UserinfoKnown = HasUserinfo(FBManager);
  // User info that arrives while no login is waiting for it only updates the flag, and does not
  // log in by itself.
  if (UserinfoKnown && WaitingForUserinfo) {
    DoFacebookLogin();
  }
}

void LoginMenu::OnUpdateUserFriends() { Game.Log("LoginMenu:OnUpdateUserFriends"); }

void LoginMenu::KeyboardHidden() {
  Name.Close();
  FBManager.StopAction();
  Game.Log("Cancel TypeName");
}

// Asks at once if the user is known. Otherwise it only notes that a login is waiting, and
// `OnUpdateUserinfo` calls this again once the id is there.
void LoginMenu::DoFacebookLogin() {
  WaitingForUserinfo = !UserinfoKnown;
  if (UserinfoKnown) {
    Lookup.AskForFacebookUser();
  }
  StartTimeOut();
}

void LoginMenu::LogInWithoutFacebook() {
  // A stored id makes a name needless: the lookup prefers the id, so the empty name is never sent.
  if (Game.Content.Scores.UserID) {
    DoSimpleLogin({});
  } else {
    // Holds the buttons while the player types. `KeyboardHidden` releases them if the typing is
    // cancelled, and the time-out does so after a name is submitted.
    FBManager.StartAction();
    Name.TypeName();
  }
}

void LoginMenu::DoSimpleLogin(const std::string& name) {
  // Gives up a waiting Facebook login, so that user info arriving later does not start a second
  // lookup.
  WaitingForUserinfo = false;
  Lookup.AskForNamedUser(name);
  StartTimeOut();
}

void LoginMenu::StartTimeOut() {
  FBManager.StartAction();
  // Ends the earlier timer first. Otherwise a login started 4 seconds after another would have its
  // buttons released after 1 second instead of 5.
  core::EndThread(TimeOutThread);
  TimeOutThread = Lifetime.After(Game.GameThread, TimeOut, [this] { FBManager.StopAction(); });
}

}  // namespace online
