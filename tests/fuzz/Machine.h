#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/frame/Host.h"
#include "host/system/NativeFile.h"

namespace fuzz {

/// A new, empty folder that is removed with all it holds when this object goes. Where FUZZ_SCRATCH names a
/// folder that this process has to itself, it has the given name there and a number, so that the game sees
/// the same paths on every run; otherwise a random name in the temporary folder.
class Scratch {
 public:
  explicit Scratch(std::string_view name);
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  [[nodiscard]] const std::string& Path() const { return Random ? Random->Path() : Fixed; }

 private:
  std::optional<host::TempFolder> Random;
  std::string Fixed;
};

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

  Scratch Home{"home"};
  Scratch Data{"data"};

 public:
  host::Host Host;
};

}  // namespace fuzz
