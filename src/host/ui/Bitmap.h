#pragma once

#include <cstdint>
#include <vector>

namespace host::ui {

/// Rows of pixels from the top down, without gaps.
struct Bitmap {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Bytes;
};

}  // namespace host::ui
