#pragma once

#include <functional>
#include <string_view>

#include "game/core/Scope.h"
#include "game/menu/lists/Widget.h"

namespace menu {

class NewItemList;

/// The widgets that follow the pointer by themselves and call the hooks that their screen sets.
namespace MenuElements {

/// What the pointer does to an enabled element.
enum class Pointer {
  /// Moves the list's selection and then calls the hooks.
  Selects,
  /// Reaching and leaving move the selection; presses and releases only call the hooks.
  SelectsOnHover,
  CallsHooks,
  Ignored,
};

/// A widget of a `NewItemList`. A hook may destroy its element, or the list.
class Element : public Widget {
 public:
  using Hook = std::function<void()>;

  /// Builds the item in the list's current `Panel`, but does not join the list.
  Element(Context& game, NewItemList& list, std::string_view templateFile,
          Pointer pointer = Pointer::Selects);

  virtual void Activate() {}
  virtual void Deactivate() {}

  /// Calls `OnReleased`, if it is set.
  void Release() const { Call(OnReleased); }

  Hook OnActivate;
  Hook OnDeactivate;
  Hook OnClicked;
  Hook OnReleased;
  std::function<void(double scroll)> OnScroll;

  core::Scope Lifetime;

 protected:
  /// Takes the hook by value, so that it outlives an element that it destroys.
  template <class... Arguments>
  static void Call(std::function<void(Arguments...)> hook, Arguments... arguments) {
    if (hook) {
      hook(arguments...);
    }
  }

  /// Replaces a callback of the item by one that runs only while the element is enabled.
  void Listen(platform::ItemEvent event, platform::LayoutItem::Callback callback);
};

}  // namespace MenuElements
}  // namespace menu
