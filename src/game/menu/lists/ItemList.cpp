/*
 * Keeps the widgets of a row and moves one selection among them. Select is the one path by which
 * steps, clicks and clearing change the selection, and it pairs Deactivate of the old widget with
 * Activate of the new. Format also hands out looks, so it has to run after widgets are added or
 * replaced for them to match Active.
 */
#include "game/menu/lists/ItemList.h"

#include "game/menu/lists/Ring.h"

namespace menu {

ListItem& ItemList::AddItem(std::unique_ptr<ListItem> widget, std::string_view id) {
  if (!id.empty()) {
    widget->Item->SetId(id);
  }
  // Overrides what the widget's constructor set, so a widget that is to be passed over must be
  // disabled after it is added.
  widget->Enabled = true;
  return *Items.emplace_back(std::move(widget));
}

void ItemList::DelItem(int index) {
  if (ListItem* widget = GetItem(index)) {
    // The item leaves its panel first, because the erase destroys the widget. Later widgets move
    // down by one while Active stays: with Active 2, deleting position 0 selects what was at
    // position 3.
    widget->DelItem();
    Items.erase(Items.begin() + index);
  }
}

void ItemList::SetItem(int index, std::unique_ptr<ListItem> widget) {
  if (ListItem* old = GetItem(index)) {
    old->DelItem();
    Items[index] = std::move(widget);
  }
}

void ItemList::Clear() {
  for (const auto& widget : Items) {
    widget->DelItem();
  }
  Items.clear();
  Active = 0;
}

ListItem* ItemList::GetItem(int index) const {
  return index >= 0 && index < Count() ? Items[index].get() : nullptr;
}

ListItem* ItemList::GetClickedMenuItem(const platform::Item& clicked) const {
  return GetItem(PositionOf(clicked));
}

std::string ItemList::GetSelectedID() const {
  const ListItem* selected = GetSelectedItem();
  return selected ? selected->Item->Id() : "none";
}

// Positions outside the list are skipped, so a large end does no harm. A disabled widget at Active
// gets the unselected look, though Active still names it.
void ItemList::Format(double offsetX, double offsetY, double itemOffsetX, double itemOffsetY, int start,
                      std::optional<int> end) {
  const ListItem* previous = nullptr;
  int step = 0;
  for (int position = start; position < end.value_or(Count()); ++position) {
    ListItem* widget = GetItem(position);
    if (!widget) {
      continue;
    }
    // Steps count within a run of widgets of one panel. With offset 10, step 50 and panels A, A,
    // B, the widgets land at 10, 60 and 10.
    step = previous && previous->Panel == widget->Panel ? step + 1 : 0;
    widget->Item->SetPosition({offsetX + itemOffsetX * step, offsetY + itemOffsetY * step});
    if (position == Active && widget->Enabled) {
      widget->Activate(true);
    } else {
      widget->Deactivate();
    }
    previous = widget;
  }
}

bool ItemList::SetSelection(const platform::Item& selected) {
  const int position = selected ? PositionOf(selected) : NoSelection;
  // An item that belongs to no widget leaves the selection alone and gives false. An empty item
  // also gives false, but clears the selection.
  if (!selected || position != NoSelection) {
    Select(position);
  }
  return position != NoSelection;
}

void ItemList::DeactivateAll() {
  for (const auto& widget : Items) {
    widget->Deactivate();
  }
  Active = NoSelection;
}

int ItemList::PositionOf(const platform::Item& item) const {
  for (int position = 0; position < Count(); ++position) {
    if (Items[position]->Item == item) {
      return position;
    }
  }
  return NoSelection;
}

void ItemList::Step(int direction) {
  // The search covers each position once and ends at Active itself. If that is the only enabled
  // widget it is selected again, without a sound.
  const std::optional<int> target = FindEnabled(Items, Active + direction, direction);
  if (!target) {
    return;
  }
  const bool moved = *target != Active;
  Select(*target);
  if (moved) {
    Game->PlaySound(SelectionSound);
  }
}

void ItemList::Select(int position) {
  // The old widget must be told before Active changes, since GetSelectedItem looks it up through
  // Active.
  if (ListItem* old = GetSelectedItem()) {
    old->Deactivate();
  }
  Active = position;
  if (ListItem* selected = GetSelectedItem()) {
    selected->Activate(false);
  }
}

}  // namespace menu
