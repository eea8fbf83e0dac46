#pragma once

#include <string_view>

#include "game/menu/Templates.h"
#include "game/menu/lists/ItemList.h"
#include "game/menu/widgets/MenuLabelID.h"

namespace menu {

/// A place in the row of buttons at the foot of a screen or of its confirm overlay.
struct ButtonSlot {
  std::string_view Panel;
  std::string_view Template;
};

constexpr ButtonSlot BackSlot{"BackButton", templates::ButtonLeft};
constexpr ButtonSlot ProceedSlot{"ProceedButton", templates::ButtonRight};

/// Appends a button to `list`, built in the slot that is nearest to `parent`.
template <class Button = MenuLabelID>
Button& AddButton(ItemList& list, const platform::Item& parent, ButtonSlot slot, std::string_view id,
                  std::string_view key) {
  return list.Add<Button>(id, parent->Child(slot.Panel), slot.Template, key);
}

inline MenuLabelID& AddBackButton(ItemList& list, const platform::Item& parent) {
  return AddButton(list, parent, BackSlot, "back", "button_back");
}

inline MenuLabelID& AddProceedButton(ItemList& list, const platform::Item& parent) {
  return AddButton(list, parent, ProceedSlot, "proceed", "button_proceed");
}

}  // namespace menu
