#pragma once

#include "game/menu/ConfirmOverlay.h"

namespace frontend {

/// The way on from a screen that also shows things the player does not own: the proceed button, the button to
/// the shop above it, and the question that the second one asks.
class ProceedOrShop {
 public:
  /// The distance between the two buttons, for the screen's `Format`.
  static constexpr double ButtonStep = 72;

  /// `root` is the root of the screen's layout.
  ProceedOrShop(menu::Context& game, const platform::Item& root);

  /// Appends the buttons "goto_shop", hidden, and "proceed" to `list`.
  void AddButtons(menu::ItemList& list, const platform::Item& parent);
  /// Greys the proceed button unless `proceed`, and hides the other unless `shop`.
  void Offer(bool proceed, bool shop);
  /// Shows the question, if the shop is on offer.
  void Ask();
  /// Whether the last `Offer` let the player on.
  [[nodiscard]] bool ProceedOffered() const;

  menu::ConfirmOverlay Confirm;

 private:
  menu::MenuLabelID* BuyButtonItem = nullptr;
  menu::MenuLabelID* ProceedButtonItem = nullptr;
};

}  // namespace frontend
