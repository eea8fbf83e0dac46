/*
 * Runs the player's window frame by frame. BeginFrame paces the loop on a steady clock, and
 * HandleEvents drains SDL's queue into the input and the program's callbacks, after a look at the
 * video mode. FrameStart is shared: BeginFrame measures from it, and Linger moves it on so that a
 * held picture does not count as frame time.
 */
#include "host/window/Desktop.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "host/system/SystemParts.h"
#include "host/window/Letterbox.h"

namespace host {
namespace {

using Seconds = std::chrono::duration<double>;

// A little less than a whole refresh, so that with vsync the sleep never makes a frame late.
constexpr double ShortestFrameShare = 0.9;
constexpr Seconds MinimisedFrame(0.05);
constexpr Seconds PressPollStep(0.05);
constexpr std::string_view IconFile = "Menu/Images/Kit/Icon.svg";
constexpr SDL_EventType PressTypes[] = {SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN, SDL_FINGERDOWN, SDL_JOYBUTTONDOWN,
                                        SDL_CONTROLLERBUTTONDOWN};

// Only looks, so the press that ends a wait stays in the queue. SDL_HasEvent does not gather
// events itself, hence the pump.
bool IsPressWaiting() {
  SDL_PumpEvents();
  return SDL_HasEvent(SDL_QUIT) || std::ranges::any_of(PressTypes, SDL_HasEvent);
}

}  // namespace

Desktop::Desktop(std::string_view title, platform::Size size, SystemParts& system, RawInput& input)
    : Window(Window::Kind::OnScreen, title, size),
      System(system),
      Events(input),
      VideoMode(system.Variables, "VideoMode"),
      KnownSize(Window.PixelSize()) {
  if (!Window.SetIcon(system.Files.Read(IconFile).value_or(""))) {
    system.Files.ReportMissing("picture", IconFile);
  }
}

double Desktop::BeginFrame() {
  // At 60 Hz this is 0.9 / 60 = 15 ms of a 16.7 ms refresh; vsync takes up the rest.
  const auto shortest =
      Window.IsMinimised() ? MinimisedFrame : Seconds(ShortestFrameShare / Window.RefreshRate());
  std::this_thread::sleep_until(FrameStart + shortest);
  const auto now = Clock::now();
  return Seconds(now - std::exchange(FrameStart, now)).count();
}

bool Desktop::HandleEvents(platform::Size ui) {
  FollowVideoMode();
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // The event is a union, so its window part is read only for window events.
    const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
    Events.Handle(event, Letterbox(ui, Window.PointerSize()), ui);
    if (event.type == SDL_QUIT) {
      open = false;
    } else if (change == SDL_WINDOWEVENT_FOCUS_GAINED) {
      System.Entries.Program->GainedFocus();
    } else if (change == SDL_WINDOWEVENT_FOCUS_LOST) {
      System.Entries.Program->LostFocus();
    }
  }
  // Compared once after the queue is empty, so a drag with many size events gives one callback.
  if (const auto size = Window.PixelSize(); std::exchange(KnownSize, size) != size) {
    System.Entries.Program->WindowResized();
  }
  return open;
}

void Desktop::FollowVideoMode() {
  if (VideoMode.Changed() && !Window.SetVideoMode(VideoMode.Text())) {
    System.Log.Print(
        fmt::format("^1The display has no mode \"{}\"; staying in the window", VideoMode.Text()));
  }
}

void Desktop::Linger(double seconds) {
  while (Clock::now() - FrameStart < Seconds(seconds) && !IsPressWaiting()) {
    std::this_thread::sleep_for(PressPollStep);
  }
  FrameStart = Clock::now();
}

bool Desktop::TakePress() {
  std::this_thread::sleep_for(PressPollStep);
  SDL_PumpEvents();
  bool pressed = false;
  for (const auto type : PressTypes) {
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, type, type) > 0;) {
      // Repeats of a held key are removed too, but do not count as a press.
      pressed = pressed || type != SDL_KEYDOWN || !event.key.repeat;
    }
  }
  // The text of a key taken above would otherwise still be typed into the game.
  SDL_FlushEvent(SDL_TEXTINPUT);
  return pressed || SDL_HasEvent(SDL_QUIT);
}

}  // namespace host
