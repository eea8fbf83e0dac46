#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/menu/lists/Element.h"

namespace menu {

class MenuScreen;

/// Owns a row of `MenuElements` widgets and a selection that follows the pointer. Positions count from 0.
class NewItemList {
 public:
  using Element = MenuElements::Element;

  explicit NewItemList(Context& game) : Game(game) {}
  /// A list that also steps on two keys, with repeat, while `screen` is the active one.
  NewItemList(Context& game, const MenuScreen& screen, std::string_view prevKey = "RVK_UP",
              std::string_view nextKey = "RVK_DOWN");

  /// Builds an element in `Panel` from the arguments that follow its context and list, and appends it.
  template <class ElementClass, class... Arguments>
  ElementClass& Add(Arguments&&... arguments) {
    return static_cast<ElementClass&>(
        AddItem(std::make_unique<ElementClass>(Game, *this, std::forward<Arguments>(arguments)...)));
  }

  /// None of these four adjusts the selection. `place` counts from 1.
  Element& AddItem(std::unique_ptr<Element> element);
  Element& InsertItem(int place, std::unique_ptr<Element> element);
  void DelItem(const Element& element);
  void ReplaceItem(const Element& element, std::unique_ptr<Element> replacement);
  /// Takes every element out of its panel and clears the selection.
  void Clear();

  /// Empties a panel and makes it the one that the next elements are built in.
  void UsePanel(const platform::Item& panel);

  [[nodiscard]] int Count() const { return static_cast<int>(Items.size()); }
  [[nodiscard]] Element* GetSelection() const;
  /// Calls `OnReleased` of the selection, as Enter does.
  void ReleaseSelection() const;

  /// Places the elements from `first` to `last`, both included, in even steps.
  void Format(double x, double y, double stepX, double stepY, int first = 0, std::optional<int> last = {});

  void DeactivateSelection() const;
  void ActivateSelection() const;
  /// Move to the nearest enabled element, from position 0 without a selection; with none they do nothing.
  void Prev() { Step(-1); }
  void Next() { Step(1); }
  /// An element that is not in the list clears the selection.
  void SetSelection(const Element& element);
  void UnsetSelection(const Element& element);

  std::vector<std::unique_ptr<Element>> Items;
  std::optional<int> Active;
  platform::Item Panel;
  core::Scope Lifetime;

 private:
  [[nodiscard]] std::optional<int> PositionOf(const Element& element) const;
  void Step(int direction);
  void Select(std::optional<int> position);

  Context& Game;
};

}  // namespace menu
