/*
 * Styles captioned buttons: selecting a label flashes its panel and its second caption item,
 * NameItem2, which with Glow set also pulses while the label is not selected.
 */
#include "game/menu/elements/Label.h"

#include "game/menu/Looks.h"

namespace menu::MenuElements {

CaptionedElement::CaptionedElement(Context& game, NewItemList& list, std::string_view templateFile,
                                   std::string_view name, bool glow, Pointer pointer)
    : Element(game, list, templateFile, pointer), GlowCaption(game, Item, name, core::Invisible), Glow(glow) {
  Prime(Item, 8, core::Halfblack);
  if (Glow) {
    PulseGlowItem();
  }
}

void CaptionedElement::PulseGlowItem() { PulseGlow(NameItem2, 0.4F); }

void Label::Activate() {
  Flash(Item, core::SelectDarkOrange);
  NameItem->FadeTo(core::White);
  Animate(NameItem2, core::White, core::Invisible, {4, core::Sine});
}

void Label::Deactivate() {
  Item->FadeTo(core::Halfblack);
  // Drops what is left of the selection's animation, so that the pulse starts from an invisible
  // glow.
  NameItem2->SetColor(core::Invisible);
  if (Glow) {
    PulseGlowItem();
  }
}

}  // namespace menu::MenuElements
