#pragma once

#include <string_view>
#include <vector>

#include "host/ui/DrawList.h"
#include "host/ui/Ui.h"
#include "host/ui/tree/Node.h"

namespace host::ui {

/// The item that a point of the screen belongs to.
struct Hit {
  NodePtr Item;
  /// The root of the item's layout; it is also the item when nothing else is there.
  NodePtr Root;
  /// Relative to the item.
  platform::Point Position;
};

/// The layout trees in their order on the screen.
///
/// Screens never come back to a layout they have left, so the stack holds only its top, and the layout that
/// this replaced for as long as something of it is fading out.
class Layers {
 public:
  explicit Layers(const ItemSources& sources);

  void SetScreenSize(platform::Size size);

  platform::Item Push(std::string_view layout);
  void ClearStack();
  /// An earlier HUD from the same file makes way for the new one.
  platform::Item CreateHud(std::string_view layout);
  platform::Item CreateConsole(std::string_view layout);
  platform::Item CreateLoading(std::string_view layout);
  void RemoveLoading() { Loading->Clear(); }

  void Advance(double elapsedTime);

  [[nodiscard]] bool HasMenuOnTop() const;
  /// Whether an item is still in the layer that takes the pointer.
  [[nodiscard]] bool IsInFront(const Node& item) const { return &TopOf(item) == &Front(); }
  [[nodiscard]] bool IsInConsole(const Node& item) const { return &TopOf(item) == Console.get(); }
  /// Empty when there is no layout to take the pointer.
  [[nodiscard]] Hit HitAt(platform::Point point) const;

  [[nodiscard]] std::vector<VisibleItem> VisibleItems() const;
  [[nodiscard]] const std::vector<DrawItem>& DrawList();

  bool ConsoleIsOpen = false;

 private:
  [[nodiscard]] static const Node& TopOf(const Node& item);
  [[nodiscard]] const Node& Front() const;

  // Each layer is a group as large as the screen, whose children are the roots of its layouts.
  NodePtr Hud;
  NodePtr Replaced;
  NodePtr Menu;
  NodePtr Console;
  NodePtr Loading;
  std::vector<DrawItem> Drawn;
};

}  // namespace host::ui
