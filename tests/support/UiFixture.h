#pragma once

#include <string>
#include <string_view>

#include "host/ui/Ui.h"
#include "support/SystemFixture.h"

namespace support {

/// The layout service alone, on a virtual screen of 1000 by 600.
struct UiFixture : SystemFixture {
  UiFixture() {
    Variables.SetNumber("VirtualRTx", 1000);
    Variables.SetNumber("VirtualRTy", 600);
  }

  /// Writes a layout whose root fills the screen and holds `items`, and gives its name.
  std::string Layout(std::string_view items) {
    const std::string name = "Test" + std::to_string(++LayoutCount);
    WriteData("Menu/" + name + ".rvMenu", R"(<group size="100% 100%">)" + std::string(items) + "</group>");
    return name;
  }

  platform::Item Push(std::string_view items) { return Layouts.Push(Layout(items)); }

  host::Ui Layouts{Files, Log, Variables, Texts, Entries};
  int LayoutCount = 0;
};

}  // namespace support
