/*
 * Turns a sideways drag of a panel into a step to the next or previous entry. A press on the panel
 * starts a coroutine that moves the panel with the pointer, reports a drag that goes far enough,
 * and then plays the closing slide tick by tick. At most one gesture is kept, in SliderThread, and
 * the buttons are disabled until it has run to its end.
 */
#include "game/menu/Swipe.h"

#include <cmath>
#include <utility>

namespace menu {
namespace {

constexpr double Threshold = 150;
constexpr double SlideDistance = 1000;
constexpr int SlideTicks = 10;

/// Appends a place for each tick of a slide, which is over once it lies beyond `to` on the given side.
void AppendSlide(std::vector<double>& path, double from, double to, double side) {
  for (int tick = 1; tick <= SlideTicks; ++tick) {
    const double x = std::lerp(from, to, static_cast<double>(tick) / SlideTicks);
    if ((x - to) * side > 0) {
      return;
    }
    path.push_back(x);
  }
}

/// Where a panel that stood at `start` goes, tick by tick, after a drag of `distance` to the left.
std::vector<double> PathAfterDrag(double start, double distance) {
  std::vector<double> path;
  if (std::abs(distance) > Threshold) {
    // Has the sign of the side the panel leaves by. From a start of 0, a drag of 160 to the left
    // gives -1000: the panel slides from -160 out to -1000, then comes in from 1000 and ends at 0.
    const double exit = std::copysign(SlideDistance, -distance);
    AppendSlide(path, start - distance, exit, exit);
    AppendSlide(path, start - exit, 0, exit);
  } else if (distance != 0) {
    AppendSlide(path, start + distance, 0, distance);
  }
  return path;
}

}  // namespace

void Swipe::AddSwipeFunctionality(const platform::Item& panel, std::vector<Widget*> buttons, Action action) {
  Game.Log("^3Initiate Swipe");
  CleanUpSwipeFunctionality();
  Panel = panel;
  Buttons = std::move(buttons);
  OnSwipe = std::move(action);
  Panel->SetCallback(platform::ItemEvent::Clicked, Owner.Guard([this](double) { Press(); }));
}

void Swipe::CleanUpSwipeFunctionality() { core::EndThread(std::exchange(SliderThread, {})); }

// A press during a closing slide ends that slide and starts a new gesture, whose end enables the
// buttons again.
void Swipe::Press() {
  EnableButtons(false);
  CleanUpSwipeFunctionality();
  const double pressX = Game.Host.Layouts.PointerPosition().X;
  SliderThread = Owner.Spawn(Game.PhysicsThread,
                             [this, pressX, start = Panel->Position()] { return Gesture(pressX, start); });
}

core::Task Swipe::Gesture(double pressX, platform::Point start) {
  const platform::Layouts& pointer = Game.Host.Layouts;
  double distance = 0;
  while (pointer.IsPointerDown()) {
    distance = pressX - pointer.PointerPosition().X;
    Panel->SetPosition({-distance, start.Y});
    if (std::abs(distance) > Threshold) {
      // The copy keeps the callable alive should the action replace OnSwipe while it runs.
      if (const Action action = OnSwipe) {
        action(distance > 0);
      }
      break;
    }
    co_await Game.PhysicsThread.Wait(1);
  }

  for (const double x : PathAfterDrag(start.X, distance)) {
    Panel->SetPosition({x, start.Y});
    co_await Game.PhysicsThread.Wait(1);
  }
  // Also settles the panel when the path is empty, as after a press without movement.
  Panel->SetPosition({0, start.Y});
  EnableButtons(true);
}

void Swipe::EnableButtons(bool enabled) {
  for (Widget* button : Buttons) {
    button->Enabled = enabled;
  }
}

}  // namespace menu
