/*
 * Connects the pointer events of a layout item to the list's selection and to the element's hooks.
 * The constructor chooses by Pointer which events move the selection, and Listen lets an event
 * through only while the element is enabled.
 */
#include "game/menu/lists/Element.h"

#include "game/menu/lists/NewItemList.h"

namespace menu::MenuElements {

using platform::ItemEvent;

Element::Element(Context& game, NewItemList& list, std::string_view templateFile, Pointer pointer)
    : Widget(game, list.Panel, templateFile) {
  // No callback is set for such an element, but Release can still call its OnReleased.
  if (pointer == Pointer::Ignored) {
    return;
  }

  // Another list may come to own this element and outlive the one it reports to.
  const Hook select = list.Lifetime.Guard([this, &list] { list.SetSelection(*this); });
  const Hook unselect = list.Lifetime.Guard([this, &list] { list.UnsetSelection(*this); });
  // The selection moves before the hook runs, so a hook finds its own element selected. A null
  // moveSelection is skipped by Call. The hook is passed as a member pointer and read at the
  // event, since screens set hooks after construction.
  const auto relay = [this](ItemEvent event, const Hook& moveSelection, Hook Element::*hook) {
    Listen(event, [this, moveSelection, hook](double) {
      Call(moveSelection);
      Call(this->*hook);
    });
  };

  const bool hoverSelects = pointer != Pointer::CallsHooks;
  const bool pressSelects = pointer == Pointer::Selects;
  relay(ItemEvent::Activate, hoverSelects ? select : nullptr, &Element::OnActivate);
  relay(ItemEvent::Deactivate, hoverSelects ? unselect : nullptr, &Element::OnDeactivate);
  relay(ItemEvent::Clicked, pressSelects ? select : nullptr, &Element::OnClicked);
  relay(ItemEvent::Released, pressSelects ? select : nullptr, &Element::OnReleased);
  Listen(ItemEvent::Scroll, [this](double scroll) { Call(OnScroll, scroll); });
}

void Element::Listen(ItemEvent event, platform::LayoutItem::Callback callback) {
  Item->SetCallback(event, Lifetime.Guard([this, callback = std::move(callback)](double scroll) {
    // Checked at each event, so changing Enabled takes effect without setting the callbacks again.
    if (Enabled) {
      callback(scroll);
    }
  }));
}

}  // namespace menu::MenuElements
