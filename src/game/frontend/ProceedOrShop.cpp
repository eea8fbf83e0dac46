/*
 * Pairs a proceed button with a shop button and a yes/no question about going there. `AddButtons`
 * must run before `Offer`, `ProceedOffered` and `Ask`, since they follow the pointers it sets.
 */
#include "game/frontend/ProceedOrShop.h"

#include "game/menu/ButtonRow.h"

namespace frontend {

ProceedOrShop::ProceedOrShop(menu::Context& game, const platform::Item& root) : Confirm(game, root) {
  Confirm.AddNoButton();
  Confirm.AddYesButton();
  Confirm.SetQuestion("confirm_goto_shop");
}

void ProceedOrShop::AddButtons(menu::ItemList& list, const platform::Item& parent) {
  BuyButtonItem = &menu::AddButton(list, parent, menu::ProceedSlot, "goto_shop", "button_goto_shop");
  ProceedButtonItem = &menu::AddProceedButton(list, parent);
  // Hiding is paired with clearing `Enabled`, here and in `Offer`, because `Ask` reads that flag
  // to tell whether the shop is on offer.
  BuyButtonItem->Hide();
  BuyButtonItem->Enabled = false;
}

void ProceedOrShop::Offer(bool proceed, bool shop) {
  if (proceed) {
    ProceedButtonItem->Enable();
  } else {
    ProceedButtonItem->Disable();
  }
  if (shop) {
    BuyButtonItem->Enable();
  } else {
    BuyButtonItem->Hide();
    BuyButtonItem->Enabled = false;
  }
}

bool ProceedOrShop::ProceedOffered() const { return ProceedButtonItem->Enabled; }

void ProceedOrShop::Ask() {
  if (BuyButtonItem->Enabled) {
    Confirm.Show();
  }
}

}  // namespace frontend
