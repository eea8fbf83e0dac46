#pragma once

#include <string>
#include <string_view>

#include "host/frame/Host.h"
#include "host/system/NativeFile.h"

namespace fuzz {

/// The real host on the game's data, with a temporary home, and a layout and a level whose files are the
/// input.
class Machine {
 public:
  static constexpr std::string_view InputName = "Fuzz";
  static constexpr int Width = 160;
  static constexpr int Height = 90;

  Machine();

  /// The one that inputs share, since making it takes long. Now and then it is replaced, caches and all.
  static Machine& ForNextInput();

  void WriteLayout(std::string_view text) const;
  void WriteLevel(std::string_view text) const;
  void WritePlayerFile(std::string_view name, std::string_view bytes) const;
  /// Empty when there is none.
  [[nodiscard]] std::string ReadPlayerFile(std::string_view name) const;
  void RemovePlayerFiles() const;

 private:
  [[nodiscard]] host::HostOptions Prepare() const;

  host::TempFolder Home;
  host::TempFolder Data;

 public:
  host::Host Host;
};

}  // namespace fuzz
