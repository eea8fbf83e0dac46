// What happens in one frame, and in which order.
#include <malloc.h>

#include <algorithm>

#include "host/frame/HostState.h"

namespace host {
namespace {

/// A longer frame is a stall, of which the game is told no more than this.
constexpr double LongestFrame = 0.25;
constexpr double WatchPollInterval = 0.5;

// Loads are quick. The loading screen stays this long, unless the player presses something: so that it does
// not just flash, and before a new stunt so that its tip can be read.
constexpr double ShortestLoad = 0.3;
constexpr double ShortestLoadOfNewStunt = 1.6;
constexpr std::string_view MenuScene = "Menu";

/// A level is built among what the game keeps (models, sounds, pictures), so the heap is left full of holes
/// where the last one's meshes and parsing were. The allocator only gives back what is free at its top, and
/// would keep the holes' pages for good, a little more of them with each new stunt: they go back at once.
void ReturnFreedPages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

RunState RunStateOf(const World& world) {
  if (!world.IsInRun()) {
    return RunState::None;
  }
  return world.IsDriverOut() ? RunState::DriverOut : RunState::DriverInCar;
}

}  // namespace

bool Host::RunFrame() {
  auto& desktop = Self->Desktop;
  const double elapsedTime = desktop ? desktop->BeginFrame() : SimulatedFrameTime;
  HeedSignals();
  if (desktop && !desktop->HandleEvents(VirtualSize())) {
    Quit();
  }
  if (!Self->Ending) {
    FrameCost& cost = Self->Cost = {};
    Timed(cost.Whole, [&] {
      Advance(elapsedTime);
      Timed(cost.Drawing, [this] { Present(); });
    });
    if (Self->Observer) {
      Self->Observer(cost);
    }
  }
  return !Self->Ending;
}

void Host::Advance(double elapsedTime) {
  elapsedTime = std::min(elapsedTime, LongestFrame);
  const auto& game = Self->System.Entries;
  FitToScreen();
  Self->System.Calls.Deliver();
  Self->Network.Update();
  PollWatches(elapsedTime);

  Timed(Self->Cost.Logic, [&] {
    game.Menu->MenuInput(elapsedTime);
    Self->Input.Update(RunStateOf(Self->World));
  });
  RunTicks(elapsedTime);
  Self->World.Update(elapsedTime, Self->Ticks.Blend());
  Timed(Self->Cost.Logic, [&] {
    game.Program->OnUpdate(elapsedTime);
    Self->Layouts.Update(elapsedTime);
  });
  Self->Sounds.Update(elapsedTime, platform::Vector(Self->World.GetMatrix()[3]));
  game.Program->OnFrameEnd();

  if (Self->World.IsLoadPending()) {
    Timed(Self->Cost.Load, [this] { LoadLevel(); });
  }
}

void Host::FitToScreen() {
  const auto size = WindowSize();
  Self->Layouts.SetWindowSize(static_cast<int>(size.Width), static_cast<int>(size.Height));
  Self->World.SetViewSize(VirtualSize());
}

void Host::PollWatches(double elapsedTime) {
  Self->SinceWatchPoll += elapsedTime;
  if (Self->Options.WatchFiles && Self->SinceWatchPoll >= WatchPollInterval) {
    Self->SinceWatchPoll = 0;
    Self->System.Modules.PollWatches();
  }
}

void Host::RunTicks(double elapsedTime) {
  const auto& game = Self->System.Entries;
  // A tick may itself pause the game.
  const auto paused = [this] { return Self->System.Variables.GetNumber("IntPause") != 0; };
  for (int due = paused() ? 0 : Self->Ticks.Advance(elapsedTime); due > 0 && !paused(); --due) {
    double gameTime = 0;
    Timed(Self->Cost.Physics, [&] { gameTime = Self->World.Tick(Self->Input.TakeControls()); });
    Timed(Self->Cost.Logic, [&] {
      game.Program->OnUpdatePhysics(gameTime);
      game.Menu->MenuUpdatePostPhysics(gameTime);
    });
  }
}

void Host::LoadLevel() {
  // A retry is over within a frame or two, and nothing should stand between the player and it.
  const bool announced = !Self->World.IsReloadPending();
  if (announced) {
    const auto& program = Self->System.Entries.Program;
    const auto picture = program->GeefMeHet();
    Self->Layouts.ShowLoading(picture, program->GetLoadingText());
    Present();
  }

  const std::string previous = Self->World.ScriptName();
  Self->World.Load();
  ReturnFreedPages();
  Self->Sounds.StartMusic();
  if (Self->Desktop && announced) {
    const std::string loaded = Self->World.ScriptName();
    Self->Desktop->Linger(loaded != previous && loaded != MenuScene ? ShortestLoadOfNewStunt : ShortestLoad);
  }
  Self->Layouts.HideLoading();
  FitToScreen();
  Self->World.Update(0, Self->Ticks.Blend());
}

void Host::Present() {
  if (Self->Desktop ? !Self->Desktop->Window.IsMinimised() : Self->DrawsUnseen) {
    ReadyPainter().Show(Self->World.Drawing(), Self->Layouts);
  }
}

}  // namespace host
