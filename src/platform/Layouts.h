#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Handle.h"
#include "platform/Textures.h"

namespace platform {

enum class Easing { None, Linear, Sine, QuarterSine, HalfSine, FullSine };

/// The pace of a colour animation or a move. Rate 0 or easing `None` gives the end value at once.
struct Tween {
  /// Runs per second: 4 takes a quarter of a second.
  double Rate = 0;
  platform::Easing Easing = Easing::None;
  bool Repeat = false;
};

/// Puts the point `Anchor` of an item on the point `ParentAnchor` of its parent, shifted by `Offset`.
/// Anchors are fractions of a size: 0 is the left or top edge and 1 the right or bottom edge.
struct Placement {
  Point Offset;
  Point Anchor;
  Point ParentAnchor;
};

enum class ItemEvent { Activate, Deactivate, Clicked, Released, Scroll };

class LayoutItem;
using Item = Handle<LayoutItem>;

/// A node of a layout tree. Lengths are in virtual UI units.
class LayoutItem {
 public:
  /// Receives the scroll distance for `ItemEvent::Scroll`, otherwise 0.
  using Callback = std::function<void(double scroll)>;

  virtual ~LayoutItem() = default;

  /// The nearest descendant of that name. A miss is reported as a missing asset.
  virtual Item Child(std::string_view /*name*/) { return {}; }
  /// Like `Child`, for one that a layout may leave out.
  virtual Item OptionalChild(std::string_view /*name*/) { return {}; }
  /// Appends a child built from a template file.
  virtual Item Add(std::string_view /*templateFile*/) { return {}; }
  virtual void RemoveChild(std::size_t /*index*/) {}
  virtual void Clear() {}
  /// Takes this item out of its parent, or a root out of its layer.
  virtual void Remove() {}

  [[nodiscard]] virtual std::string Id() const { return {}; }
  virtual void SetId(std::string_view /*id*/) {}

  /// Shows the text as it is, without translation.
  virtual void SetText(std::string_view /*text*/) {}
  [[nodiscard]] virtual std::string Text() const { return {}; }
  virtual void SetImage(const Texture& /*texture*/) {}

  /// Each colour operation replaces the fade or animation in progress.
  virtual void SetColor(Color /*color*/) {}
  virtual void SetAlpha(float /*alpha*/) {}
  /// Moves towards the colour at the item's fade rate; at rate 0 it gets there at once.
  virtual void FadeTo(Color /*color*/) {}
  virtual void SetFadeRate(double /*rate*/) {}
  /// Animates from the current colour; a repeating animation starts there again each run.
  virtual void AnimateColor(Color /*color*/, Tween /*tween*/) {}
  [[nodiscard]] virtual Color GetColor() const { return {}; }

  /// Sets the offset at once and keeps the anchors.
  virtual void SetPosition(Point /*offset*/) {}
  [[nodiscard]] virtual Point Position() const { return {}; }
  virtual void MoveTo(const Placement& /*placement*/, Tween /*tween*/) {}
  virtual void SetSize(Size /*size*/) {}
  [[nodiscard]] virtual Size GetSize() const { return {}; }
  /// Clockwise, in degrees, about the item's pivot.
  virtual void SetRotation(double /*degrees*/) {}
  /// Where the item lies on the screen, rotation aside.
  [[nodiscard]] virtual Rect ScreenRect() const { return {}; }

  /// Replaces the item's callback for that event. A callback may replace itself or remove its item.
  virtual void SetCallback(ItemEvent /*event*/, Callback /*callback*/) {}
};

/// The HUD layer, the stack of screen layouts above it, and the console on top.
class Layouts {
 public:
  virtual ~Layouts() = default;

  /// Builds a fresh tree from a layout file, puts it on top of the stack and gives its root.
  virtual Item Push(std::string_view layout) = 0;
  /// Empties the stack and the HUD layer.
  virtual void ClearStack() = 0;
  virtual Item CreateHud(std::string_view layout) = 0;
  /// Replaces the console layer, which shows only while the console is open.
  virtual Item CreateConsole(std::string_view layout) = 0;
  /// Reads the layout files again; one that has become malformed keeps its last good form.
  virtual void Reload() = 0;

  /// In virtual UI units.
  [[nodiscard]] virtual Point PointerPosition() const = 0;
  [[nodiscard]] virtual bool IsPointerDown() const = 0;
};

}  // namespace platform
