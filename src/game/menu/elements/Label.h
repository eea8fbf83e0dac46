#pragma once

#include "game/menu/lists/Element.h"
#include "game/menu/widgets/GlowCaption.h"

namespace menu::MenuElements {

/// A half-black element with a caption, and no selected look.
class CaptionedElement : public Element, public GlowCaption {
 public:
  CaptionedElement(Context& game, NewItemList& list, std::string_view templateFile, std::string_view name,
                   bool glow = false, Pointer pointer = Pointer::Selects);

  void PulseGlowItem();

  const bool Glow;
};

/// The common text button of the family. With `glow` its caption pulses while it is not selected.
class Label : public CaptionedElement {
 public:
  using CaptionedElement::CaptionedElement;

  void Activate() override;
  void Deactivate() override;
};

}  // namespace menu::MenuElements
