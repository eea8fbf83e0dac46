/*
 * Scales a screen size into the layout range without changing its shape, and leaves the variables
 * alone for an empty screen.
 */
#include "game/core/VirtualSize.h"

namespace core {

void SetVirtualRT(platform::Variables& variables, platform::Size screen) {
  constexpr platform::Size smallest{960, 640};
  constexpr platform::Size largest{1366, 768};
  auto [width, height] = screen;
  if (width <= 0 || height <= 0) {
    return;
  }

  const auto fit = [](double& side, double& other, double length) {
    other = other * length / side;
    side = length;
  };
  // Shrinking comes last, so the upper bounds win for extreme shapes: 2000 x 500 grows to 2560 x
  // 640 and ends as 1366 x 341.5.
  if (width < smallest.Width) {
    fit(width, height, smallest.Width);
  }
  if (height < smallest.Height) {
    fit(height, width, smallest.Height);
  }
  if (width > largest.Width) {
    fit(width, height, largest.Width);
  }
  if (height > largest.Height) {
    fit(height, width, largest.Height);
  }
  variables.SetNumber("VirtualRTx", width);
  variables.SetNumber("VirtualRTy", height);
}

}  // namespace core
