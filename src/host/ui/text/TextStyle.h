#pragma once

#include "platform/Geometry.h"

namespace host::ui {

enum class FontRole { Body, Bold, Heading };

struct TextStyle {
  FontRole Font = FontRole::Body;
  double Size = 24;
  /// Where the text lies in its box, in fractions.
  platform::Point Align{0, 0.5};
  bool Wraps = false;
  bool Uppercase = false;
  bool ColorCodes = false;
  double Outline = 0;
  double Shadow = 0;
  platform::Color EffectColor{0.04F, 0.04F, 0.07F, 0.9F};
};

}  // namespace host::ui
