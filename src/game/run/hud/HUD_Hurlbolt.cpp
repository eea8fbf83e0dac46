/*
 * Runs a stunt from countdown to results. The constructor starts the countdown, which sets the
 * race clock going and then allows launching; AddCar brings in the players and builds the scoring
 * for the local one. Update drives the display and watches for everyone to be done, while
 * UpdatePhysics advances the clock. The finish timer, a key or a click leads to HandOver, which
 * collects the rows, and ProceedInternal records the run and swaps the HUD for the results.
 */
#include "game/run/hud/HUD_Hurlbolt.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/content/Content.h"
#include "game/core/Arithmetic.h"
#include "game/core/Audio.h"
#include "game/menu/Dispatch.h"
#include "game/run/Effects.h"
#include "game/run/LobbyCommand.h"
#include "game/run/RunContext.h"
#include "game/run/results/RaceResultsHurlbolt.h"
#include "game/run/results/RunUploads.h"
#include "game/run/scoring/ScoreTypes.h"
#include "game/run/screens/InGameMenu.h"
#include "platform/LevelSession.h"
#include "platform/Variables.h"

namespace run {
namespace {

using platform::SessionMode;

constexpr int TicksUntilDashboard = 30;
constexpr double SecondsUntilSpectating = 2;
constexpr double SecondsUntilResults = 3;
constexpr double MusicInFlight = 0.3;
constexpr const char* PlaceholderName = "Player";

}  // namespace

HUD_Hurlbolt::HUD_Hurlbolt(RunContext& run, content::Mission& stunt)
    : HUD_Hurlbolt(run, stunt, run.Game.Host.Layouts.CreateHud("HUD\\hurlbolt.rvMenu")) {}

// The layout is a parameter because the member objects need it while they are being initialised.
// Goals takes Board, so Board must stay declared before it.
HUD_Hurlbolt::HUD_Hurlbolt(RunContext& run, content::Mission& stunt, const platform::Item& layout)
    : Handler(run.Game, menu::ScreenId::HUD_Hurlbolt),
      Run(run),
      Stunt(stunt),
      WorldObjects(std::exchange(run.GlobalWorldObjects, {})),
      Messages(Game, layout),
      Instruments(Game, layout),
      Controls(Game, layout),
      Aim(Game, Lifetime, layout),
      Board(run, layout),
      Goals(Game, stunt, Board) {
  Menu = layout;
  Lifetime.Defer(Game.GameThread, [this] { Controls.DefineTouchAreas(); });
  Game.Audio.FadeMusicVolume(1);
  Lifetime.Run(Game.PhysicsThread, [this] { return Countdown(); });
}

void HUD_Hurlbolt::Refresh() {
  Menu->Remove();
  Game.Menus.SetHUD(std::make_unique<HUD_Hurlbolt>(Run, Stunt));
}

core::Task HUD_Hurlbolt::Countdown() {
  Instruments.MainPanel->FadeTo(core::Invisible);
  // Counts 3, 2, 1, 0 with a pause after each step but the last, so the race starts together with
  // the zero.
  for (int step = 3; step >= 0; --step) {
    Game.Audio.PlaySound(fmt::format("Audio\\{}.wav", step));
    Controls.Countdown(step);
    Messages.ShowCountdown(step);
    if (step > 0) {
      co_await Game.PhysicsThread.Sleep(1);
    }
  }
  StartRace();

  co_await Game.PhysicsThread.Wait(1);
  Aim.LaunchEnabled = true;
  // The local car may not have been reported yet, and the lessons need it.
  if (Local && Stunt.Name == "StuntTutorial") {
    StartTutorial();
  }
  co_await Game.PhysicsThread.Wait(TicksUntilDashboard);
  // StuntFinished hides this panel, so a player who finished during the wait must not have it
  // faded back in.
  if (!Local || !Local->Finished) {
    Instruments.MainPanel->FadeTo(core::White);
  }
}

void HUD_Hurlbolt::StartRace() {
  // Giving the timer a value is what makes UpdatePhysics start counting.
  RaceTimer = 0;
  for (const platform::WorldObject& object : WorldObjects) {
    object->Start();
  }
}

void HUD_Hurlbolt::StartTutorial() {
  Lessons.emplace(Game, Lifetime, Menu->Child("TutorialPanel"), Local->Car, Controls, Aim);
}

void HUD_Hurlbolt::AddCar(const platform::Car& car, bool local) {
  // Players are held by shared pointers, so TempPlayer and the references given to Score and Board
  // stay valid when the vector grows.
  const auto player = Players.emplace_back(std::make_shared<Player>(Player{.Car = car}));
  car->SetEnabled(true);
  car->SetVolume(1);
  if (!local) {
    return;
  }
  Local = player;
  LocalIndex = SpectateIndex = static_cast<int>(Players.size()) - 1;
  Score.emplace(Game, *player, Goals, Board);
  Uploads = std::make_shared<RunUploads>(Run, player);
  Board.Follow(*player);
  Menu->Child("LapCount")
      ->SetText(fmt::format("{}/{}", player->LapCount + 1, Game.Content.ActiveGameMode->GetLapCount()));
  // Adds the bonus to the jumps the driver already has instead of replacing them.
  player->Driver()->SetExtraJumps(player->Driver()->ExtraJumps() + Game.Content.ExtraHop.GetCurrentValue());
}

Player* HUD_Hurlbolt::GetPlayer(const platform::Car& car) const {
  const auto found =
      std::find_if(Players.begin(), Players.end(), [&](const auto& player) { return player->Car == car; });
  return found == Players.end() ? nullptr : found->get();
}

void HUD_Hurlbolt::Update(double elapsedTime) {
  if (!Local) {
    return;
  }
  if (Local->Done()) {
    // SpectateTimer is still empty on the first update after the player is done, so the pin bonus
    // is recorded once.
    if (!SpectateTimer) {
      Score->RecordPinBonus();
    }
    SpectateTimer = SpectateTimer.value_or(0) + elapsedTime;
  }
  Score->Update(elapsedTime);
  Messages.Update(elapsedTime);
  if (RunFinishTimer(elapsedTime)) {
    HandOver();
    // In single player the hand-over has taken the HUD's layout away, so the display must not be
    // updated any more.
    return;
  }
  Aim.Update(Local->Driver());
  Controls.Update(Aim.Aiming());
  Instruments.Update(Local->Car, RaceTimer ? *RaceTimer - Local->LastLapTime : 0);
  Board.Update(elapsedTime);
}

void HUD_Hurlbolt::UpdatePhysics(double elapsedTime) {
  if (RaceTimer) {
    // Aiming in slow motion still costs real seconds.
    *RaceTimer += elapsedTime / Game.Host.Physics.TimeScale();
    if (Uploads) {
      Uploads->PlayingTime = *RaceTimer;
    }
  }
}

void HUD_Hurlbolt::Eject(const platform::Car& car) {
  if (!IsLocal(car)) {
    return;
  }
  FadeCarVolume(car, 0);
  Game.Audio.FadeMusicVolume(MusicInFlight);
  Instruments.Eject();
  Controls.Eject(Run.EjectButtonVisible);
  // A stunt without a gravity of its own gets the negated WorldGravity.
  Game.Host.Physics.SetGravity(Stunt.GetGravity().value_or(-Game.Host.Variables.GetNumber("WorldGravity")));
}

void HUD_Hurlbolt::FadeCarVolume(const platform::Car& car, double volume) {
  // The task goes on after this call returns, so it holds its own copy of the car.
  Lifetime.Spawn(Game.PhysicsThread, [this, car, volume]() -> core::Task {
    double current = car->Volume();
    do {
      co_await Game.PhysicsThread.Wait(5);
      car->SetVolume(current);
      current = core::Lerp(current, volume, 0.1);
    } while (std::floor(current * 10) != std::floor(volume * 10));
    car->SetVolume(volume);
  });
}

void HUD_Hurlbolt::Spectate(int step) {
  // The timer runs only once there is a local player, so Players can't be empty past this check.
  if (SpectateTimer.value_or(0) >= SecondsUntilSpectating) {
    SpectateIndex = core::Mod(SpectateIndex + step, Players.size());
    Game.Host.Camera.Spectate(Players[SpectateIndex]->Car);
  }
}

void HUD_Hurlbolt::ToggleMenu() {
  Menu->FadeTo(core::Invisible);
  if (!Game.Content.ActiveGameMode->MP) {
    const platform::Car car = Local ? Local->Car : platform::Car();
    // Saved before both are overwritten. IntPause may already be set by a tutorial page and the
    // car may be faded out, so Resume puts back these values instead of fixed ones.
    Paused = {.IntPause = Game.Host.Variables.GetNumber("IntPause"), .CarVolume = car ? car->Volume() : 1};
    car->SetVolume(0);
    Game.Host.Variables.SetNumber("IntPause", 1);
  }
  Game.Menus.Open<InGameMenu>();
}

void HUD_Hurlbolt::Resume() {
  // Must be the same test as in ToggleMenu, since a multiplayer run saves nothing in Paused.
  if (!Game.Content.ActiveGameMode->MP) {
    if (Local) {
      Local->Car->SetVolume(Paused.CarVolume);
    }
    Game.Host.Variables.SetNumber("IntPause", Paused.IntPause);
  }
  Menu->FadeTo(core::White);
}

void HUD_Hurlbolt::MouseClick(const platform::Item& item, platform::Point /*position*/) {
  const std::string id = item->Id();
  Game.Log("MouseClick " + id);
  // With a menu open, clicks on the HUD have no effect.
  if (Game.Menus.ActiveMenu()) {
    return;
  }
  if (id == "IngameMenuButton") {
    ToggleMenu();
  } else if (id == "FinishedPanel") {
    Lifetime.Defer(Game.PhysicsThread, [this] { HandOver(); });
  }
}

void HUD_Hurlbolt::StuntFinished(const platform::Car& car) {
  Player* player = GetPlayer(car);
  if (!player) {
    return;
  }
  player->Finished = true;
  if (Game.Host.Session.Mode() == SessionMode::SinglePlayer) {
    // Comes before the check for the local player, as does the music, so both apply to any known
    // car.
    player->Driver()->Kill();
  }
  Game.Audio.FadeMusicVolume(1);
  if (player != Local.get()) {
    return;
  }
  Uploads->Send();
  Messages.ShowFinished(Run.Win(LocalIndex, player->Score, /*testOnly=*/true));
  Hide(Instruments.MainPanel);
  Controls.Finish();
  Game.Log("^1 BoneScore missed due clamping: " + PointsText(Score->BufferedPoints()));
}

bool HUD_Hurlbolt::RunFinishTimer(double elapsedTime) {
  // A client leaves the move to the results to the server's hand-over command.
  if (Game.Host.Session.Mode() == SessionMode::MultiplayerClient) {
    return false;
  }
  if (FinishedTimer) {
    const bool wasRunning = *FinishedTimer <= SecondsUntilResults;
    *FinishedTimer += elapsedTime;
    // True on the single update that crosses the limit: 2.99 plus 0.02 gives true, and the next
    // update finds the timer already past 3.
    return wasRunning && *FinishedTimer > SecondsUntilResults;
  }
  // Would hold for an empty list as well, but Update returns early while there is no local player.
  if (std::all_of(Players.begin(), Players.end(), [](const auto& player) { return player->Done(); })) {
    FinishedTimer = 0;
  }
  return false;
}

void HUD_Hurlbolt::Proceed() {
  if (Game.Host.Session.Mode() == SessionMode::SinglePlayer) {
    HandOver();
  }
}

void HUD_Hurlbolt::HandOver() {
  if (!Local || !Local->Done()) {
    return;
  }
  std::vector<FinalPlayer> rows;
  for (const auto& player : Players) {
    player->CarName = player->Car->TypeName();
    // One row for each seat, so a car with two seats gives two rows with the same score.
    rows.insert(rows.end(), player->Car->SeatCount(), {PlaceholderName, player->CarName, player->Score});
  }
  if (Game.Host.Session.Mode() == SessionMode::MultiplayerServer) {
    // The server sends the rows to the lobby and doesn't open the results from here.
    LobbyCommand{.What = LobbyCommand::Action::HandOver, .Players = std::move(rows)}.Send(Game);
  } else {
    ProceedInternal(std::move(rows));
  }
}

void HUD_Hurlbolt::ProceedInternal(std::vector<FinalPlayer> rows) {
  if (!Local || Lifetime.Ended()) {
    return;
  }
  // The menu is closed before IntPause is cleared, so a value that closing it may put back doesn't
  // last.
  if (menu::MenuScreen* screen = Game.Menus.ActiveMenu()) {
    screen->ToggleMenu();
  }
  // A tutorial page may have stopped the ticks, on which the results count their coins.
  Game.Host.Variables.SetNumber("IntPause", 0);
  Menu->Remove();
  Game.Menus.SetHUD(nullptr);

  Stunt.TotalPlaytime += RaceTimer.value_or(0);
  Stunt.GoalIndex = Goals.GoalIndex();
  Game.Content.Scores.AddScore({.Score = Local->Score, .Name = PlaceholderName});
  // The result shares ownership of the player and the uploads, which therefore outlive this HUD.
  const auto result =
      std::make_shared<RunResult>(RunResult{.Players = std::move(rows), .Player = Local, .Uploads = Uploads});
  Game.Menus.SetActiveMenu(std::make_unique<RaceResultsHurlbolt>(Run, result));
}

}  // namespace run
