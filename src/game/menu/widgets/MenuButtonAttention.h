#pragma once

#include <functional>

#include "game/menu/lists/Widget.h"

namespace menu {

/// A blinking button outside any list. Its screen passes the pointer's events on to it.
class MenuButtonAttention : public Widget {
 public:
  MenuButtonAttention(Context& game, const platform::Item& panel, std::string_view templateFile,
                      std::string_view text, bool enabled);

  void Enable();
  void Disable();
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  void Select() { SetSelected(true); }
  void Deselect() { SetSelected(false); }
  void DelItem() { Item->Remove(); }

  void MouseActivate();
  void MouseDeactivate();
  /// The press chooses the button on the desktop, the release elsewhere; each tells whether it did.
  bool MouseClick();
  bool MouseRelease();

  bool Selected = false;
  bool Visible = true;
  /// Asks the button's owner to select it, and tells whether the selection changed.
  std::function<bool(MenuButtonAttention&)> Parent;

 private:
  void SetVisible(bool visible);
  void SetSelected(bool selected);
  bool ChooseIf(bool chosen);
  void Trace(std::string_view event) const;

  const platform::Item NameItem;
  const platform::Item NameGlowItem;
  const platform::Item SelectedPanel = Item->Child("Selected");
  const platform::Item HighlightPanel = Item->Child("Highlight");
};

}  // namespace menu
