/*
 * Owns elements that report pointer events back to it, and keeps at most one of them selected.
 * Pointer events arrive through SetSelection and UnsetSelection, keys through Step; Select then
 * switches the looks and plays the sound. UsePanel has to come before the first Add, because
 * elements are built in the current Panel.
 */
#include "game/menu/lists/NewItemList.h"

#include <algorithm>

#include "game/core/KeyListeners.h"
#include "game/menu/MenuScreen.h"
#include "game/menu/lists/Ring.h"

namespace menu {

NewItemList::NewItemList(Context& game, const MenuScreen& screen, std::string_view prevKey,
                         std::string_view nextKey)
    : Game(game) {
  const auto stepOn = [&](std::string_view key, int direction) {
    Game.Keys.AddKeyListeners(Lifetime, {key}, core::KeyTrigger::TimedDown, [this, &screen, direction] {
      // The listeners stay registered while other screens are shown, so each key press checks the
      // screen. The screen is held by reference and must live as long as the listeners do.
      if (screen.Active()) {
        Step(direction);
      }
    });
  };
  stepOn(prevKey, -1);
  stepOn(nextKey, 1);
}

NewItemList::Element& NewItemList::AddItem(std::unique_ptr<Element> element) {
  return *Items.emplace_back(std::move(element));
}

NewItemList::Element& NewItemList::InsertItem(int place, std::unique_ptr<Element> element) {
  // The place is clamped to the row: with three elements, places 1 and 0 both insert at the front,
  // and place 9 appends.
  return **Items.insert(Items.begin() + std::clamp(place - 1, 0, Count()), std::move(element));
}

void NewItemList::DelItem(const Element& element) {
  if (const auto position = PositionOf(element)) {
    Items.erase(Items.begin() + *position);
  }
}

void NewItemList::ReplaceItem(const Element& element, std::unique_ptr<Element> replacement) {
  if (const auto position = PositionOf(element)) {
    Items[*position] = std::move(replacement);
  }
}

void NewItemList::Clear() {
  for (const auto& element : Items) {
    element->Item->Remove();
  }
  Items.clear();
  Active.reset();
}

void NewItemList::UsePanel(const platform::Item& panel) {
  Panel = panel;
  Panel->Clear();
}

NewItemList::Element* NewItemList::GetSelection() const {
  // Active can point past the end after a deletion, since DelItem does not adjust it, so the range
  // is checked here and such a position counts as no selection.
  return Active && *Active >= 0 && *Active < Count() ? Items[*Active].get() : nullptr;
}

void NewItemList::ReleaseSelection() const {
  if (const Element* selection = GetSelection()) {
    selection->Release();
  }
}

void NewItemList::Format(double x, double y, double stepX, double stepY, int first, std::optional<int> last) {
  // The last position is included, hence the 1 added: last 1 gives end 2. Without a last, the sum
  // is one too many and is cut back to Count.
  const int end = std::min(last.value_or(Count()) + 1, Count());
  for (int position = std::max(first, 0); position < end; ++position) {
    // Counted from first, so a partial layout starts at x and y: with first 2, position 2 gets
    // step 0.
    const int step = position - first;
    Items[position]->Item->SetPosition({x + stepX * step, y + stepY * step});
  }
}

void NewItemList::DeactivateSelection() const {
  if (Element* selection = GetSelection()) {
    selection->Deactivate();
  }
}

void NewItemList::ActivateSelection() const {
  if (Element* selection = GetSelection()) {
    selection->Activate();
  }
}

void NewItemList::SetSelection(const Element& element) {
  // Hovering over an element and then pressing it both ask for the selection; the second request
  // changes nothing and stays silent.
  if (const auto position = PositionOf(element); position != Active) {
    Select(position);
  }
}

void NewItemList::UnsetSelection(const Element& element) {
  // Leaving an element that is no longer selected must not clear the selection that has since
  // moved elsewhere. Clearing here plays no sound.
  if (PositionOf(element) == Active) {
    DeactivateSelection();
    Active.reset();
  }
}

std::optional<int> NewItemList::PositionOf(const Element& element) const {
  for (int position = 0; position < Count(); ++position) {
    if (Items[position].get() == &element) {
      return position;
    }
  }
  return std::nullopt;
}

void NewItemList::Step(int direction) {
  // Without a selection both directions begin at position 0, and the first enabled element found
  // from there is taken.
  if (const auto target = FindEnabled(Items, Active ? *Active + direction : 0, direction)) {
    Select(target);
  }
}

void NewItemList::Select(std::optional<int> position) {
  // Compared before Active is overwritten. Reselecting the same position replays its looks
  // silently, while changing from a position to none does sound.
  const bool moved = position != Active;
  DeactivateSelection();
  Active = position;
  ActivateSelection();
  if (moved) {
    Game.PlaySound(SelectionSound);
  }
}

}  // namespace menu
