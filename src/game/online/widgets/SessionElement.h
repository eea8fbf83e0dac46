#pragma once

#include "game/menu/lists/Element.h"
#include "game/online/facebook/SessionButton.h"

namespace online {

/// An element of a list that follows the Facebook manager, once it is registered there:
/// `manager.AddButton(element.Lifetime, element)`.
class SessionElement : public menu::MenuElements::Element, public SessionButton {
 public:
  using Element::Element;

  void Disable() override { Enabled = false; }
  void Enable() override { Enabled = true; }
  void ShowLoading() override { Loading = true; }
  void HideLoading() override { Loading = false; }

  bool Loading = false;
};

}  // namespace online
