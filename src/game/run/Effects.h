#pragma once

#include "game/core/Palette.h"
#include "platform/Layouts.h"

/// The few colour changes that the run's displays are made of.
namespace run {

inline void Show(const platform::Item& item, bool shown = true) {
  item->SetColor(shown ? core::White : core::Invisible);
}

inline void Hide(const platform::Item& item) { Show(item, false); }

inline void Fade(const platform::Item& item, platform::Color color, double rate) {
  item->SetFadeRate(rate);
  item->FadeTo(color);
}

/// Lights the item at once and lets it fade away.
inline void Flash(const platform::Item& item, double rate, platform::Color color = core::White) {
  item->SetColor(color);
  Fade(item, core::Invisible, rate);
}

}  // namespace run
