/*
 * Tracks one pointer and turns its moves, presses and scrolling into hover, click, swipe and
 * double-click events. A press opens a `Hold`, moves may turn it into a swipe, and `Release` or
 * `Withdraw` closes it. Callbacks can remove items or open another layout at any moment, so items
 * are held by shared pointers during an event and weak ones between events, and `IsInFront` is
 * asked again before each further step.
 */
#include "host/ui/Pointer.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/EntryPoints.h"

namespace host::ui {
namespace {

using platform::ItemEvent;

constexpr double DoubleClickTime = 0.3;
constexpr double SwipeDistance = 12;
constexpr double VelocitySmoothing = 30;
constexpr double ScrollPerNotch = 48;

/// An item and its ancestors, held so that callbacks may remove them.
std::vector<NodePtr> Lineage(Node* item) {
  std::vector<NodePtr> items;
  for (; item != nullptr; item = item->Parent()) {
    items.push_back(item->shared_from_this());
  }
  return items;
}

void RunPressHandler(platform::MenuEvents& game, const NodePtr& item) {
  if (item->Design().Handler == ItemHandler::Back) {
    game.ActiveMenu_Back_Click(item);
  } else if (item->Design().Handler == ItemHandler::Proceed) {
    game.ActiveMenu_Proceed_Click(item);
  }
}

void RunReleaseHandler(platform::MenuEvents& game, const NodePtr& item) {
  switch (item->Design().Handler) {
    case ItemHandler::Back:
      return game.ActiveMenu_Back_Release(item);
    case ItemHandler::Proceed:
      return game.ActiveMenu_Proceed_Release(item);
    case ItemHandler::Left:
      return game.ActiveMenu_Left(item);
    case ItemHandler::Right:
      return game.ActiveMenu_Right(item);
    case ItemHandler::ConsoleScroll:
    case ItemHandler::None:
      return;
  }
}

}  // namespace

platform::Handle<platform::MenuEvents> Pointer::ListenerFor(const NodePtr& item) const {
  if (item && Layouts.IsInFront(*item) && !Layouts.IsInConsole(*item)) {
    return Game.Menu;
  }
  return {};
}

void Pointer::Advance(double elapsedTime) {
  SinceLastClick += elapsedTime;
  if (Held && elapsedTime > 0) {
    // The share grows with the frame time, so smoothing does not depend on the frame rate: at 1/60
    // s it is 1 - exp(-0.5), about 0.39 of the newest speed. A frame time of zero is kept out
    // above, as it would divide by zero.
    const double share = 1 - std::exp(-VelocitySmoothing * elapsedTime);
    const platform::Point from = std::exchange(Held->LastFrame, Place);
    Held->Velocity = {std::lerp(Held->Velocity.X, (Place.X - from.X) / elapsedTime, share),
                      std::lerp(Held->Velocity.Y, (Place.Y - from.Y) / elapsedTime, share)};
  }
}

void Pointer::Move(platform::Point position) {
  const platform::Point from = std::exchange(Place, position);
  Locate();
  if (Held && from != position) {
    Swipe({position.X - from.X, position.Y - from.Y});
  }
}

void Pointer::Swipe(platform::Point delta) {
  const NodePtr root = Held->Root.lock();
  if (!Held->IsSwipe) {
    // Until the threshold is passed, the distance counts from the press. Steps of 5, 5 and 5 in
    // one direction report nothing, nothing, then 15 at once; after that each step is reported
    // alone.
    delta = {Place.X - Held->Start.X, Place.Y - Held->Start.Y};
    if (std::hypot(delta.X, delta.Y) < SwipeDistance) {
      return;
    }
    Held->IsSwipe = true;
    // A swipe must not count as either half of a double click.
    LastClicked.reset();
    ListenerFor(root)->ActiveMenu_MouseSwipeBegan();
  }
  ListenerFor(root)->ActiveMenu_MouseSwipeChanged(delta);
}

Hit Pointer::Locate() {
  Hit hit = Layouts.HitAt(Place);
  Hover(hit.Item && hit.Item->TakesPointer() ? hit.Item : nullptr);
  // `Hover` runs callbacks, which may have put another layer in front, so the hit found before
  // them is checked again.
  return hit.Item && Layouts.IsInFront(*hit.Item) ? hit : Hit{};
}

void Pointer::Hover(const NodePtr& item) {
  // `Hovered` is changed before any callback runs, so a nested call sees the new state and does
  // not raise the same events twice.
  const NodePtr left = std::exchange(Hovered, item).lock();
  if (left == item) {
    return;
  }
  if (left && Layouts.IsInFront(*left)) {
    left->Raise(ItemEvent::Deactivate);
    ListenerFor(left)->ActiveMenu_MouseDeactivate(left);
  }
  if (item && Layouts.IsInFront(*item)) {
    item->Raise(ItemEvent::Activate);
    ListenerFor(item)->ActiveMenu_MouseActivate(item);
  }
}

void Pointer::Bubble(const Hit& hit, ItemEvent event, double scroll) {
  for (const NodePtr& item : Lineage(hit.Item.get())) {
    if (Layouts.IsInFront(*item)) {
      item->Raise(event, scroll);
    }
  }
}

bool Pointer::Press() {
  // A second button or finger does not disturb the press under way.
  if (Held) {
    return false;
  }
  const Hit hit = Locate();
  const bool isSecondClick = hit.Item == LastClicked.lock() && SinceLastClick <= DoubleClickTime;
  // The hold and the click are recorded before the callbacks, so these already find the pointer
  // down. The time runs from press to press.
  Held = Hold{.Root = hit.Root, .Start = Place, .LastFrame = Place, .IsSecondClick = isSecondClick};
  LastClicked = hit.Item;
  SinceLastClick = 0;
  if (!hit.Item) {
    return false;
  }
  Bubble(hit, ItemEvent::Clicked);
  // The listener is looked up anew for the handler and again for the click, since either step
  // before may have taken the item out of front.
  if (const auto game = ListenerFor(hit.Item).Lock()) {
    RunPressHandler(*game, hit.Item);
  }
  ListenerFor(hit.Item)->ActiveMenu_MouseClick(hit.Item, hit.Position);
  return hit.Item->TakesPointer();
}

void Pointer::Release() {
  const std::optional<Hold> hold = std::exchange(Held, std::nullopt);
  if (!hold) {
    return;
  }
  if (hold->IsSwipe) {
    ListenerFor(hold->Root.lock())->ActiveMenu_MouseSwipeEnded(hold->Velocity);
  }
  const Hit hit = Layouts.HitAt(Place);
  // A release counts only in the layout that was pressed, though it may be on another item of it.
  if (!hit.Item || hit.Root != hold->Root.lock()) {
    return;
  }
  hit.Item->Raise(ItemEvent::Released);
  if (const auto game = ListenerFor(hit.Item).Lock()) {
    RunReleaseHandler(*game, hit.Item);
  }
  ListenerFor(hit.Item)->ActiveMenu_MouseRelease(hit.Item, hit.Position);
  // Taking `LastClicked` away keeps a third click from pairing with the second: presses at 0, 0.2
  // and 0.4 s make one double click.
  if (hold->IsSecondClick && hit.Item == std::exchange(LastClicked, {}).lock()) {
    ListenerFor(hit.Item)->ActiveMenu_MouseDoubleClick(hit.Item, hit.Position);
  }
}

void Pointer::Withdraw() {
  // A swipe under way is ended without its measured velocity, and no release or click follows.
  if (const auto hold = std::exchange(Held, std::nullopt); hold && hold->IsSwipe) {
    ListenerFor(hold->Root.lock())->ActiveMenu_MouseSwipeEnded({});
  }
  Hover(nullptr);
}

void Pointer::Scroll(double notches) {
  const double distance = -notches * ScrollPerNotch;
  const Hit hit = Layouts.HitAt(Place);
  Bubble(hit, ItemEvent::Scroll, distance);
  for (const NodePtr& item : Lineage(hit.Item.get())) {
    // The nearest item with this handler takes the scroll, and the return keeps an outer one from
    // scrolling the console twice.
    if (item->Design().Handler == ItemHandler::ConsoleScroll) {
      Game.Console->ConsoleScroll(distance);
      return;
    }
  }
}

}  // namespace host::ui
