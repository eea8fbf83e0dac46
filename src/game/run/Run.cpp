/*
 * Passes the events of a running race on to its HUD and answers questions about the local player.
 * The state lives in the RunContext that Stunt owns; the HUD and the cutscene overlay are looked
 * up there at each call, and an event that finds no HUD is dropped. PrepareGame sets up the
 * overlay and gravity, and CreateHUD gives the events a receiver. Lobby messages are filtered
 * first, then start the race or hand its final rows to the HUD.
 */
#include "game/run/Run.h"

#include <charconv>
#include <optional>

#include "game/content/Content.h"
#include "game/core/Audio.h"
#include "game/core/Text.h"
#include "game/menu/Dispatch.h"
#include "game/menu/SharedState.h"
#include "game/run/Effects.h"
#include "game/run/LobbyCommand.h"
#include "game/run/RunContext.h"
#include "game/run/hud/HUD_Hurlbolt.h"
#include "game/run/results/HighscoreMenu.h"
#include "game/run/results/RaceResultsHurlbolt.h"
#include "game/run/results/RunUploads.h"
#include "game/run/screens/HUD_CutsceneBars.h"
#include "game/run/screens/InGameMenu.h"
#include "platform/LevelSession.h"
#include "platform/Modules.h"
#include "platform/Variables.h"

namespace run {
namespace {

// Still below 2^53, about 9e15, so a double holds it exactly and the score stays a whole number.
constexpr double UnbeatableScore = 1e14;
constexpr double LaunchDegreesPerSecond = 45;

/// The result of a run that nobody drove, which counts for nothing.
std::shared_ptr<RunResult> EmptyResult(RunContext& run) {
  // The result and its uploads share this one blank player.
  const auto player = std::make_shared<Player>();
  return std::make_shared<RunResult>(
      RunResult{.Player = player, .Uploads = std::make_shared<RunUploads>(run, player), .Won = false});
}

/// Calls a method of the HUD, if there is one.
template <class Method, class... Arguments>
void Tell(const RunContext& run, Method method, const Arguments&... arguments) {
  // The HUD is fetched anew at each call, since it can be absent before CreateHUD or when there is
  // no current stunt.
  if (HUD_Hurlbolt* hud = run.HUD()) {
    (hud->*method)(arguments...);
  }
}

/// N of a name "Player <N>", N counted from 1; nothing for any other name.
std::optional<int> PlayerNumber(std::string_view symbolicName) {
  constexpr std::string_view Prefix = "Player ";
  if (!symbolicName.starts_with(Prefix)) {
    return std::nullopt;
  }
  const std::string_view digits = symbolicName.substr(Prefix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole rest of the name must be a number: "Player 12" gives 12, while "Player 12x", "Player
  // 0", a bare "Player " and a number too large for int give nothing.
  if (error != std::errc() || end != digits.data() + digits.size() || number < 1) {
    return std::nullopt;
  }
  return number;
}

// Null without a HUD and also when the HUD has no local player, so callers need just one test.
Player* LocalPlayer(const RunContext& run) { return run.HUD() ? run.HUD()->LocalPlayer() : nullptr; }

}  // namespace

Run::Run(menu::Context& game, online::FacebookManager& facebook)
    : Stunt(std::make_unique<RunContext>(game, facebook)) {
  // UpdateLaunchAngle adds to this variable, so each run has to begin from 0.
  game.Host.Variables.SetNumber("LaunchAngle", 0);
}

Run::~Run() = default;

void Run::PrepareGame() {
  const platform::Services& host = Stunt->Game.Host;
  Open(menu::ScreenId::HUD_CutsceneBars);
  // Runs before the gravity is read below, so a WorldGravity set by this module takes effect.
  host.Modules.Run("ExtraConfig");
  host.Variables.SetNumber("MinCamHeight", -100000);
  const double gravity = host.Variables.GetNumber("WorldGravity");
  // The variable holds the opposite sign of what the physics takes: a WorldGravity of 10 is passed
  // on as -10.
  host.Physics.SetGravity(-gravity);
  Stunt->Game.Log("DefaultGravity=" + core::NumberText(gravity));
}

void Run::CreateHUD() {
  // Without a current stunt no HUD is made, and the events that go through Tell have no effect.
  if (content::Mission* stunt = Stunt->Game.Content.CurrentStunt()) {
    Stunt->Game.Menus.SetHUD(std::make_unique<HUD_Hurlbolt>(*Stunt, *stunt));
  }
}

void Run::Win() {
  if (Player* player = LocalPlayer(*Stunt)) {
    // Both fields are set before Proceed, so the HUD goes on with a finished player and the final
    // score. A local player exists only with a HUD, which is why HUD() needs no test of its own
    // here.
    player->Finished = true;
    player->Score = UnbeatableScore;
    Stunt->HUD()->Proceed();
  }
}

void Run::Open(menu::ScreenId screen) {
  menu::Dispatch& menus = Stunt->Game.Menus;
  // The overlay's menu is hidden for every screen id, including those that the switch ignores.
  if (const HUD_CutsceneBars* overlay = Stunt->CutsceneBars()) {
    Hide(overlay->Menu);
  }
  switch (screen) {
    case menu::ScreenId::HUD_CutsceneBars:
      menus.SetCutsceneBars(std::make_unique<HUD_CutsceneBars>(*Stunt));
      break;
    case menu::ScreenId::HUD_Hurlbolt:
      // This id creates no HUD; it starts the race, and CreateHUD must have made the HUD for it to
      // be seen.
      Stunt->StartRace();
      break;
    case menu::ScreenId::InGameMenu:
      menus.Open<InGameMenu>();
      break;
    case menu::ScreenId::RaceResultsHurlbolt:
      // Opened by id, the results have no driven run behind them, so they get an empty result that
      // is not a win.
      menus.SetActiveMenu(std::make_unique<RaceResultsHurlbolt>(*Stunt, EmptyResult(*Stunt)));
      break;
    case menu::ScreenId::HighscoreMenu:
      menus.SetActiveMenu(std::make_unique<HighscoreMenu>(*Stunt, EmptyResult(*Stunt)));
      break;
    default:
      break;
  }
}

// Drops the object handles that InitWorldObject gathered, and puts back the pause variable and the
// music volume, which would otherwise keep their values from this run.
void Run::EndRun() {
  Stunt->GlobalWorldObjects.clear();
  Stunt->Game.Host.Variables.SetNumber("IntPause", 0);
  Stunt->Game.Audio.FadeMusicVolume(1);
}

void Run::SettleCoins() { Stunt->Coins.Settle(); }

// Gives an empty driver when there is no local player, so the caller has to test it before use.
platform::Driver Run::LocalDriver() const {
  const Player* player = LocalPlayer(*Stunt);
  return player ? player->Driver() : platform::Driver();
}

// False also when there is no local player, so it does not prove that someone is still driving.
bool Run::LocalPlayerDone() const {
  const Player* player = LocalPlayer(*Stunt);
  return player && player->Done();
}

void Run::InitWorldObject(const platform::WorldObject& object) {
  Stunt->GlobalWorldObjects.push_back(object);
}

void Run::HUD_NextGoalText() {
  if (HUD_CutsceneBars* overlay = Stunt->CutsceneBars()) {
    overlay->NextGoalText();
  }
}

void Run::HUD_AddCar(const platform::Car& car, bool local) {
  Tell(*Stunt, &HUD_Hurlbolt::AddCar, car, local);
}

void Run::HUD_CarCrash(const platform::Car& car) { Tell(*Stunt, &HUD_Hurlbolt::CarCrash, car); }

void Run::HUD_Respawn(const platform::Car& car) { Tell(*Stunt, &HUD_Hurlbolt::Respawn, car); }

void Run::HUD_StartWrongWay(const platform::Car& car) { Tell(*Stunt, &HUD_Hurlbolt::StartWrongWay, car); }

void Run::HUD_EndWrongWay(const platform::Car& car) { Tell(*Stunt, &HUD_Hurlbolt::EndWrongWay, car); }

void Run::HUD_UpdateKillMove(const platform::Car& car, double value) {
  Tell(*Stunt, &HUD_Hurlbolt::UpdateKillMove, car, value);
}

void Run::UpdateHP(const platform::Car& car, double hitPoints) {
  Tell(*Stunt, &HUD_Hurlbolt::UpdateHP, car, hitPoints);
}

void Run::HUD_CameraChanged(int camIndex) { Tell(*Stunt, &HUD_Hurlbolt::HUD_CameraChanged, camIndex); }

void Run::Eject(const platform::Car& car) { Tell(*Stunt, &HUD_Hurlbolt::Eject, car); }

// The car is ignored: the HUD gets the count alone.
void Run::HUD_SetExtraLaunchCount(const platform::Car& /*car*/, int count) {
  Tell(*Stunt, &HUD_Hurlbolt::SetExtraLaunchCount, count);
}

void Run::CharacterDamage(double value, std::string_view boneName) {
  Tell(*Stunt, &HUD_Hurlbolt::CharacterDamage, value, boneName);
}

void Run::HUD_StuntScore(const platform::Car& /*car*/, int type, double score) {
  Tell(*Stunt, &HUD_Hurlbolt::StuntScore, type, score);
}

void Run::HUD_StuntFinished(const platform::Car& car) { Tell(*Stunt, &HUD_Hurlbolt::StuntFinished, car); }

void Run::HUD_SetTempCar(const platform::Car& car) { Tell(*Stunt, &HUD_Hurlbolt::SetTempCar, car); }

void Run::HUD_Hurlbolt_SetCamera(std::string_view camera, bool fail) {
  Tell(*Stunt, &HUD_Hurlbolt::SetCamera, camera, fail);
}

// Counts from 0, so "Player 3" gives 2. A name of another form gives 0, the same as "Player 1".
int Run::HUD_GetPlayerIndex(std::string_view symbolicName) const {
  return PlayerNumber(symbolicName).value_or(1) - 1;
}

int Run::HUD_GetControllerIndex(std::string_view symbolicName) const {
  return HUD_GetPlayerIndex(symbolicName);
}

int Run::HUD_GetCharacterIndex(std::string_view symbolicName, int seat) const {
  const std::optional<int> number = PlayerNumber(symbolicName);
  if (!number) {
    return 0;
  }
  const content::GameMode* mode = Stunt->Game.Content.ActiveGameMode;
  const int maxPlayers = mode && mode->Name == "Hurlbolt" ? 4 : 32;
  // Each seat takes a block of maxPlayers indices. For "Player 2" in seat 1 that is 1 + 4 = 5 in
  // the Hurlbolt mode and 1 + 32 = 33 in others. Indices stay distinct only while player numbers
  // do not exceed maxPlayers.
  return *number - 1 + seat * maxPlayers;
}

// The zero vector stands for no local player and cannot be told from a driver at the origin.
platform::Vector Run::GetPlayerPos() const {
  const Player* player = LocalPlayer(*Stunt);
  return player ? player->Position() : platform::Vector(0);
}

// This is the HUD's own angle, not the "LaunchAngle" variable that UpdateLaunchAngle advances.
double Run::GetLaunchAngle() const { return Stunt->HUD() ? Stunt->HUD()->LaunchAngle() : 0; }

std::string Run::GetStuntName() const { return Stunt->Game.Host.Session.ScriptName(); }

void Run::UpdateLaunchAngle(double elapsedTime) {
  platform::Variables& variables = Stunt->Game.Host.Variables;
  // The step grows with the elapsed time, which keeps the speed independent of the frame rate: 0.5
  // seconds add 22.5 degrees.
  variables.SetNumber("LaunchAngle",
                      variables.GetNumber("LaunchAngle") + LaunchDegreesPerSecond * elapsedTime);
}

void Run::Steam_UpdateLobby_UserEnter(platform::LobbyId /*lobby*/, platform::UserId user) {
  Stunt->HUD_UserEnter(user);
}

void Run::Steam_UpdateLobby_UserLeave(platform::LobbyId /*lobby*/, platform::UserId user) {
  Stunt->HUD_UserLeave(user);
}

// A disconnect, a kick and a ban are handled just like a normal leave; the HUD is not told which
// it was.
void Run::Steam_UpdateLobby_UserDisconnect(platform::LobbyId /*lobby*/, platform::UserId user) {
  Stunt->HUD_UserLeave(user);
}

void Run::Steam_UpdateLobby_UserKick(platform::LobbyId /*lobby*/, platform::UserId user) {
  Stunt->HUD_UserLeave(user);
}

void Run::Steam_UpdateLobby_UserBan(platform::LobbyId /*lobby*/, platform::UserId user) {
  Stunt->HUD_UserLeave(user);
}

void Run::OnLobbyMessage(platform::LobbyId lobby, platform::UserId sender, int channel,
                         std::string_view text) {
  const menu::Context& game = Stunt->Game;
  // Any member of a lobby can send messages, so only those from this run's server, in its lobby
  // and on the command channel, are parsed. The rest are dropped without a log line, and a
  // single-player run heeds none.
  if (game.Host.Session.Mode() == platform::SessionMode::SinglePlayer || channel != LobbyCommand::Channel ||
      lobby != game.Shared.Lobby || sender != game.Shared.LobbyServer) {
    return;
  }
  const std::optional<LobbyCommand> command = LobbyCommand::Parse(text);
  if (!command) {
    // A text that Parse does not know is logged, and the run goes on unchanged.
    game.Log("^1Unknown lobby command");
  } else if (command->What == LobbyCommand::Action::StartRace) {
    Stunt->StartRace();
  } else {
    // Goes through Tell, so a hand-over that arrives while there is no HUD does nothing.
    Tell(*Stunt, &HUD_Hurlbolt::ProceedInternal, command->Players);
  }
}

}  // namespace run
