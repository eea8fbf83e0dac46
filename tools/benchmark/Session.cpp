/*
 * Records what frames cost while a pilot plays the game. The constructor has the host report each
 * frame to Note, which sorts the costs into the current recording and decides whether the next
 * frame is drawn. Each public run first calls Begin, which empties the recording, and returns a
 * copy at its end.
 */
#include "benchmark/Session.h"

#include "game/menu/Context.h"
#include "game/menu/Navigator.h"
#include "host/frame/FrameCost.h"
#include "host/frame/Host.h"

namespace benchmark {
namespace {

/// The fly-over and the countdown, in which nothing is simulated.
constexpr std::size_t IdleFrames = 3 * playtest::Pilot::FramesPerSecond;
constexpr int StepsPerScreen = 8;
constexpr double SecondsPerStep = 0.4;

}  // namespace

Session::Session() {
  Pilot.Host().ObserveFrames([this](const host::FrameCost& cost) { Note(cost); });
  // As for a player, the title screen comes before all else.
  Begin(1);
  Pilot.Open("IntroMenu");
}

Recording Session::PlayStunt(const std::string& stunt, int attempt, int drawEvery) {
  Begin(drawEvery);
  Stuntman.Play({stunt}, Stuntman.Plan(stunt, attempt));
  // The retry's load is timed up to its first picture, so that frame must be drawn whatever the
  // sampling says.
  Pilot.Host().DrawUnseen(true);
  Pilot.Context().Navigator.RestartRun();
  Pilot.Frames();
  return Current;
}

Recording Session::BrowseGarage() {
  Begin(1);
  for (const char* screen : {"MainMenu", "RaceSelect", "CarSelect", "CharacterSelect"}) {
    Pilot.Open(screen);
    for (int step = 0; step < StepsPerScreen; ++step) {
      Pilot.Wait(SecondsPerStep);
      Pilot.Press("RVK_RIGHT");
    }
  }
  return Current;
}

double Session::Memory() { return static_cast<double>(Pilot.Host().MemoryInUse()); }

void Session::Begin(int drawEvery) {
  Current = {};
  DrawEvery = drawEvery;
  Pilot.Host().DrawUnseen(true);
}

void Session::Note(const host::FrameCost& cost) {
  if (cost.Load > 0) {
    Current.Loads.push_back(cost.Whole);
    return;
  }
  const std::size_t frame = Current.Logic.size();
  Current.Logic.push_back(cost.Logic);
  if (frame % DrawEvery == 0) {
    Current.Frames.push_back(cost.Whole);
  }
  if (frame >= IdleFrames && cost.Physics > 0) {
    Current.Ticks.push_back(cost.Physics);
  }
  // Decides one frame ahead: with a DrawEvery of 60, noting frame 59 switches drawing on, and
  // frame 60 is then kept because 60 % 60 is 0.
  Pilot.Host().DrawUnseen((frame + 1) % DrawEvery == 0);
}

}  // namespace benchmark
