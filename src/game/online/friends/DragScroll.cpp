/*
 * Moves a panel with the pointer on the physics thread. A press on the holder starts one drag
 * thread, which follows the pointer until release and then eases the panel back into range.
 */
#include "game/online/friends/DragScroll.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/core/LayoutConstants.h"

namespace online {
namespace {

constexpr platform::Tween Follow{3.5, core::None};
constexpr int SnapBackTicks = 60;

}  // namespace

DragScroll::DragScroll(menu::Context& game, platform::Item holder, platform::Item panel)
    : Game(game), Holder(std::move(holder)), Panel(std::move(panel)) {
  Holder->SetCallback(platform::ItemEvent::Clicked, Lifetime.Guard([this](double) { Press(); }));
}

void DragScroll::Rewind() {
  core::EndThread(SliderThread);
  MoveTo(0);
}

void DragScroll::Press() {
  // The panel is shorter than its holder, so there is nothing to scroll.
  if (Lowest() > 0) {
    return;
  }
  // Two drags at once would pull the panel to different places.
  core::EndThread(SliderThread);
  SliderThread = Lifetime.Run(Game.PhysicsThread, [this] { return Drag(); });
}

double DragScroll::Lowest() const { return Holder->GetSize().Height - Panel->GetSize().Height; }

core::Task DragScroll::Drag() {
  const platform::Layouts& layouts = Game.Host.Layouts;
  double y = Panel->Position().Y;
  // Keeps the grabbed spot under the pointer: with the panel at -40 and the pointer at 100 the
  // grip is 140, so moving to 90 gives -50.
  const double grip = layouts.PointerPosition().Y - y;
  while (layouts.IsPointerDown()) {
    y = layouts.PointerPosition().Y - grip;
    MoveTo(y);
    co_await Game.PhysicsThread.Wait(1);
  }

  // The list may have grown while it was held.
  const double target = std::clamp(y, std::min(Lowest(), 0.0), 0.0);
  if (target == y) {
    co_return;
  }
  for (int tick = 0; tick <= SnapBackTicks; ++tick) {
    // The sine starts fast and ends gently: tick 30 of 60 is already about 71% of the way.
    MoveTo(std::lerp(y, target, std::sin(std::numbers::pi / 2 * tick / SnapBackTicks)));
    co_await Game.PhysicsThread.Wait(1);
  }
}

void DragScroll::MoveTo(double y) const {
  Panel->MoveTo({{0, y}, {core::Left, core::Top}, {core::Left, core::Top}}, Follow);
}

}  // namespace online
