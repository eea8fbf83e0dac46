#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/ui/text/TextStyle.h"
#include "host/ui/text/Typeface.h"

namespace platform {
class Log;
}
namespace host {
class Assets;
}

namespace host::ui {

struct Font {
  /// Null when the font file is missing. It lives as long as the `Fonts`.
  Typeface* Face = nullptr;
  /// The distance between lines, in font sizes.
  float LineHeight = 1;
};

/// The typeface that stands for each role.
class Fonts {
 public:
  Fonts(Assets& assets, platform::Log& log) : Data(assets), Log(log) {}

  /// Takes over the roles that a font set names, and keeps the others.
  void Load(std::string_view fontSet);
  /// Before any set has given that role a font, the game's main set is loaded.
  [[nodiscard]] const Font& Get(FontRole role);

 private:
  Typeface* Open(const std::string& path);

  Assets& Data;
  platform::Log& Log;
  std::map<std::string, std::unique_ptr<Typeface>> Faces;
  std::array<Font, 3> Roles;
  bool TriedMainSet = false;
};

}  // namespace host::ui
