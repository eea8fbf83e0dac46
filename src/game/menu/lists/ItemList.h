#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/menu/lists/ListItem.h"

namespace menu {

/// Owns a row of widgets and one selection among them, which its screen moves. Positions count from 0.
class ItemList {
 public:
  static constexpr int NoSelection = -1;

  explicit ItemList(Context& game) : Game(&game) {}

  /// Builds a widget from the arguments that follow its context, and appends it under an item id.
  template <class WidgetClass, class... Arguments>
  WidgetClass& Add(std::string_view id, Arguments&&... arguments) {
    return static_cast<WidgetClass&>(
        AddItem(std::make_unique<WidgetClass>(*Game, std::forward<Arguments>(arguments)...), id));
  }

  /// Appends the widget and enables it.
  ListItem& AddItem(std::unique_ptr<ListItem> widget, std::string_view id = {});
  /// These two take the old widget's item out of its panel, and leave `Active` as it is.
  void DelItem(int index);
  void SetItem(int index, std::unique_ptr<ListItem> widget);
  /// Takes every widget out of its panel and makes the list as new.
  void Clear();

  [[nodiscard]] int Count() const { return static_cast<int>(Items.size()); }
  /// Each gives null where there is no such widget.
  [[nodiscard]] ListItem* GetItem(int index) const;
  [[nodiscard]] ListItem* GetSelectedItem() const { return GetItem(Active); }
  [[nodiscard]] ListItem* GetClickedMenuItem(const platform::Item& clicked) const;
  /// The selection, if it is of that class.
  template <class WidgetClass>
  [[nodiscard]] WidgetClass* Selected() const {
    return dynamic_cast<WidgetClass*>(GetSelectedItem());
  }
  /// "none" without a selection.
  [[nodiscard]] std::string GetSelectedID() const;

  /// Places the widgets from `start` up to but not including `end` in even steps, starting again at the
  /// offset with each change of panel, and gives each its look.
  void Format(double offsetX, double offsetY, double itemOffsetX, double itemOffsetY, int start = 0,
              std::optional<int> end = {});

  /// Move to the nearest enabled widget, wrapping at the ends; with none enabled they do nothing.
  void Prev() { Step(-1); }
  void Next() { Step(1); }

  /// Selects the widget that owns the item, enabled or not, and tells whether there is one. Given no item,
  /// it clears the selection.
  bool SetSelection(const platform::Item& selected);
  void ClearSelection() { Select(NoSelection); }
  void DeactivateAll();

  std::vector<std::unique_ptr<ListItem>> Items;
  /// The selected position; one that names no widget is no selection.
  int Active = 0;

 private:
  [[nodiscard]] int PositionOf(const platform::Item& item) const;
  void Step(int direction);
  void Select(int position);

  Context* Game;
};

}  // namespace menu
