#pragma once

#include <memory>
#include <optional>

#include "host/ui/Layers.h"

namespace platform {
class MenuEvents;
struct EntryPoints;
}  // namespace platform

namespace host::ui {

/// Turns the mouse or a finger into events for the items' callbacks, the layout's handlers and the game, in
/// that order. Once one of them has changed the screen, the rest of that event is dropped.
class Pointer {
 public:
  Pointer(const Layers& layers, platform::EntryPoints& game) : Layouts(layers), Game(game) {}

  [[nodiscard]] platform::Point Position() const { return Place; }
  [[nodiscard]] bool IsDown() const { return Held.has_value(); }

  void Advance(double elapsedTime);
  void Move(platform::Point position);
  bool Press();
  void Release();
  void Withdraw();
  void Scroll(double notches);

 private:
  /// From a press to its release.
  struct Hold {
    std::weak_ptr<Node> Root;
    platform::Point Start;
    /// Where the pointer was at the last frame, and its smoothed speed in units a second.
    platform::Point LastFrame;
    platform::Point Velocity;
    bool IsSecondClick = false;
    bool IsSwipe = false;
  };

  void Hover(const NodePtr& item);
  /// Finds what is under the pointer and makes it the hovered item.
  Hit Locate();
  void Swipe(platform::Point delta);
  /// Calls the callbacks of an item and then of its ancestors.
  void Bubble(const Hit& hit, platform::ItemEvent event, double scroll = 0);
  /// The game, if events about that item are still its concern; otherwise a handle that ignores them.
  [[nodiscard]] platform::Handle<platform::MenuEvents> ListenerFor(const NodePtr& item) const;

  const Layers& Layouts;
  platform::EntryPoints& Game;
  platform::Point Place;
  std::optional<Hold> Held;
  std::weak_ptr<Node> Hovered;
  std::weak_ptr<Node> LastClicked;
  double SinceLastClick = 0;
};

}  // namespace host::ui
