/*
 * Owns a host and the game running on it, and turns requests by name into input, frames and
 * queries on them. Input is handed to the host's devices and the simulation moves on only through
 * `Frames`, which the other input helpers and waits build on. A boot replaces both host and game,
 * while the options, the home folder and the list of missed assets carry over. Once the game has
 * quit, frames are no longer run, but both objects stay until the next boot or the end of the
 * pilot, so queries still work.
 */
#include "playtest/pilot/Pilot.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/app/Game.h"
#include "game/content/Content.h"
#include "game/menu/Dispatch.h"
#include "host/audio/SoundService.h"
#include "host/frame/Host.h"
#include "host/input/Keys.h"
#include "host/input/RawInput.h"
#include "host/system/Names.h"
#include "host/system/NativeFile.h"
#include "platform/LevelSession.h"

namespace playtest {
namespace {

constexpr int DragFrames = 10;

platform::KeyCode KeyNamed(std::string_view name) {
  const auto key = host::keys::CodeOf(name);
  if (key == host::keys::None) {
    throw Failure("a key such as RVK_RETURN", name);
  }
  return key;
}

menu::ScreenId ScreenNamed(std::string_view name) {
  const auto screen = menu::FindScreen(name);
  if (!screen) {
    throw Failure("a screen such as MainMenu", name);
  }
  return *screen;
}

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1, and 0.008 s is 0.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * Pilot::FramesPerSecond)); }

}  // namespace

Failure::Failure(std::string_view expected, std::string_view found)
    : std::runtime_error(fmt::format("expected {}, found {}", expected, found)) {}

// The order of the members matters. They are destroyed from the last to the first, so the game
// goes before the host whose services it uses, and the host before the temporary folder.
struct Pilot::State {
  playtest::Options Options;
  std::optional<host::TempFolder> TemporaryHome;
  std::vector<std::string> MissingBeforeRestart;
  std::optional<host::Host> Host;
  std::optional<app::Game> Game;
  bool HasQuit = false;
};

Pilot::Pilot(Options options) : Self(std::make_unique<State>()) {
  Self->Options = std::move(options);
  if (Self->Options.Home.empty()) {
    // The path is stored in the options, so a restart finds the same folder and the player's files
    // in it.
    Self->Options.Home = Self->TemporaryHome.emplace().Path();
  }
  Boot();
}

Pilot::~Pilot() { Quit(); }

void Pilot::Boot() {
  const Options& options = Self->Options;
  host::HostOptions setup = {.System = {.Home = options.Home,
                                        .Log = {.Echo = options.Echo, .KeepLines = options.KeepLog},
                                        .Seed = options.Seed},
                             .Platform = options.Platform,
                             .SimulatedScreen = options.Size,
                             .WatchFiles = options.WatchFiles,
                             .Facebook = options.Facebook,
                             .Steam = options.Steam};
  if (!options.ExtraData.empty()) {
    // Put in front, since folders are searched in order and the first should win.
    setup.System.Data.insert(setup.System.Data.begin(), options.ExtraData);
  }
  // The old game must go before its host is replaced, as it was built on that host's services.
  Self->Game.reset();
  Self->Host.emplace(setup);
  Self->Game.emplace(Services(), options.Seed).Boot();
  // Set last: should the boot throw, the pilot still counts as quit and does not shut down a
  // half-started game.
  Self->HasQuit = false;
}

void Pilot::Quit() {
  // The flag is set before the shutdown, so a second call, such as the one from the destructor,
  // does nothing.
  if (!std::exchange(Self->HasQuit, true)) {
    Game().Shutdown();
  }
}

// With the flag set, neither `Quit` nor the destructor calls `Shutdown`.
void Pilot::Abandon() { Self->HasQuit = true; }

bool Pilot::HasQuit() const { return Self->HasQuit; }

void Pilot::Restart() {
  Quit();
  // Taken after quitting, to include misses during shutdown, and before booting, which destroys
  // the host that holds the list.
  Self->MissingBeforeRestart = MissingAssets();
  Boot();
}

void Pilot::Frames(int count) {
  // Asked before each frame, so a game that quits midway leaves the rest of the count unplayed.
  for (int frame = 0; frame < count && !HasQuit(); ++frame) {
    if (!Host().RunFrame()) {
      Quit();
    }
  }
}

void Pilot::Wait(double seconds) { Frames(FramesIn(seconds)); }

void Pilot::Until(std::string_view screen, double seconds) {
  // Looking the name up first makes a misspelt screen fail at once instead of after the whole
  // wait.
  const auto wanted = menu::ScreenName(ScreenNamed(screen));
  // The screen is compared before the time, so 0 seconds succeeds if it is already there. The
  // default of 30 s allows 1800 frames. After a quit the screen is empty and the frames return at
  // once, so the loop soon fails with "none".
  for (int left = FramesIn(seconds); Screen() != wanted; --left) {
    if (left <= 0) {
      throw Failure(fmt::format("the screen {} within {} s", wanted, seconds),
                    Screen().empty() ? "none" : Screen());
    }
    Frames();
  }
}

void Pilot::Down(std::string_view key) { Host().Devices().KeyDown(KeyNamed(key)); }

void Pilot::Up(std::string_view key) { Host().Devices().KeyUp(KeyNamed(key)); }

void Pilot::Press(std::string_view key) {
  Down(key);
  Frames();
  Up(key);
  Frames();
}

void Pilot::Click(std::string_view target) { ClickAt(Center(target)); }

void Pilot::ClickAt(platform::Point position) {
  // Moves the pointer there before pressing, so the press does not begin at its old position.
  Host().Devices().FingerMoved(host::Mouse, position);
  Host().Devices().FingerDown(host::Mouse, position);
  Frames();
  Host().Devices().FingerUp(host::Mouse, position);
  Frames();
}

void Pilot::Drag(std::string_view target, platform::Point by) { DragFrom(Center(target), by); }

void Pilot::DragFrom(platform::Point position, platform::Point by) {
  Host().Devices().FingerMoved(host::Mouse, position);
  Host().Devices().FingerDown(host::Mouse, position);
  platform::Point pointer = position;
  for (int frame = 1; frame <= DragFrames; ++frame) {
    // Worked out from the start each time, so rounding does not add up: a drag by 50 passes 5, 10,
    // 15 and so on up to 50, where the finger is lifted.
    pointer = {position.X + by.X * frame / DragFrames, position.Y + by.Y * frame / DragFrames};
    Host().Devices().FingerMoved(host::Mouse, pointer);
    Frames();
  }
  Host().Devices().FingerUp(host::Mouse, pointer);
  Frames();
}

void Pilot::Type(std::string_view text) {
  Host().Devices().Type(text);
  Frames();
}

void Pilot::Console(std::string_view line) {
  Host().Parts().Console.Execute(line);
  Frames();
}

void Pilot::Open(std::string_view screen) {
  Game().OpenScreen(ScreenNamed(screen));
  Frames();
}

void Pilot::SetCoins(int coins) { Content().TapJoy.SetCoinCount(coins); }

void Pilot::Score(int type, double points) {
  // Calls the run's entry point directly with car 0. No frame runs here or in `Hit` and `Finish`,
  // so a caller that wants to see the effect of later frames has to run them.
  Services().EntryPoints.Run->HUD_StuntScore(Services().Session.GetCar(0), type, points);
}

void Pilot::Hit(std::string_view bone, double value) {
  Services().EntryPoints.Run->CharacterDamage(value, bone);
}

void Pilot::Finish() { Services().EntryPoints.Run->HUD_StuntFinished(Services().Session.GetCar(0)); }

void Pilot::Shot(const std::string& file) {
  try {
    Host().SavePicture(file);
  } catch (const std::runtime_error& error) {
    // Rethrown as a `Failure` so that the message names the file and keeps the host's reason.
    throw Failure("a picture in " + file, fmt::format("that {}", error.what()));
  }
}

std::string Pilot::Screen() const {
  // After a quit the menus are not asked at all, and the result is empty as when nothing receives
  // input.
  const auto* receiver = HasQuit() ? nullptr : Context().Menus.Receiver();
  return std::string(receiver ? menu::ScreenName(receiver->Id) : "");
}

int Pilot::Coins() const { return Content().TapJoy.GetCoinCount(); }

std::string Pilot::Variable(std::string_view name) const { return Services().Variables.Get(name); }

std::string Pilot::Translate(std::string_view key) const { return Services().Texts.Translate(key); }

bool Pilot::Logged(std::string_view text) const { return Host().Parts().Log.Contains(text); }

const std::vector<std::string>& Pilot::LogLines() const { return Host().Parts().Log.Lines(); }

const std::vector<std::string>& Pilot::SoundsPlayed() const { return Host().Sounds().Played(); }

int Pilot::TimesPlayed(std::string_view name) const {
  return static_cast<int>(std::ranges::count_if(SoundsPlayed(), [name](const std::string& file) {
    // Both sides are folded in the same way before the comparison. A part of the path is enough,
    // so "jump" also counts "jump2".
    return host::FoldedPath(file).find(host::FoldedPath(name)) != std::string::npos;
  }));
}

std::vector<std::string> Pilot::MissingAssets() const {
  auto missing = Self->MissingBeforeRestart;
  for (const auto& asset : Host().Parts().Files.Missing()) {
    // An asset missed both before and after a restart is listed once, in its earlier place.
    if (std::ranges::count(missing, asset) == 0) {
      missing.push_back(asset);
    }
  }
  return missing;
}

const std::string& Pilot::Home() const { return Self->Options.Home; }

host::Host& Pilot::Host() const { return *Self->Host; }

const platform::Services& Pilot::Services() const { return Host().Services(); }

app::Game& Pilot::Game() const { return *Self->Game; }

menu::Context& Pilot::Context() const { return Game().Context(); }

content::Content& Pilot::Content() const { return Context().Content; }

}  // namespace playtest
