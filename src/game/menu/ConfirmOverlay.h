#pragma once

#include <string_view>

#include "game/menu/lists/ItemList.h"

namespace menu {

class MenuLabelID;

/// The question or notice that covers a screen: its layout's child "FadeScreen". It starts hidden and
/// without buttons. What the answers mean is the screen's business.
class ConfirmOverlay {
 public:
  /// `root` is the root of the screen's layout.
  ConfirmOverlay(Context& game, const platform::Item& root);

  /// Put a button with the id "no" on the left, or "yes" on the right, and into `Items`.
  MenuLabelID& AddNoButton(std::string_view key = "button_no");
  MenuLabelID& AddYesButton(std::string_view key = "button_yes");

  /// Shows the translation of `key` as the question.
  void SetQuestion(std::string_view key);

  /// Both log a line and change nothing when the layout has no overlay.
  void Show();
  void Hide();
  [[nodiscard]] bool Visible() const { return Shown; }

  const platform::Item FadeScreen;
  /// For the screen to select in as the pointer presses; it starts without a selection.
  ItemList Items;

 private:
  void SetShown(bool shown);

  Context& Game;
  bool Shown = false;
};

}  // namespace menu
