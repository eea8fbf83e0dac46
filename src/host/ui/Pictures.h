#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/ui/Bitmap.h"
#include "platform/Geometry.h"
#include "platform/Textures.h"

namespace host {
class Assets;
}

namespace host::ui {

class Fonts;

/// An SVG or PNG file, which is read only when its size or its pixels are needed.
class PictureFile final : public platform::Picture {
 public:
  /// An empty path makes the stand-in for a missing picture.
  PictureFile(Assets& assets, std::string path);

  [[nodiscard]] const std::string& Path() const { return FilePath; }
  [[nodiscard]] bool IsVector() const { return Vector; }
  /// Never zero.
  [[nodiscard]] platform::Size NaturalSize();
  /// RGBA with premultiplied alpha. A vector picture is drawn as large as fits in `width` by `height`; any
  /// other has its own size. One that cannot be decoded is reported and gives a grey pixel.
  [[nodiscard]] Bitmap Decode(int width, int height) const;

 private:
  Assets& Data;
  std::string FilePath;
  bool Vector;
  std::optional<platform::Size> Natural;
};

class Pictures final : public platform::Textures {
 public:
  Pictures(Assets& assets, Fonts& fonts) : Data(assets), FontSets(fonts) {}

  platform::Texture Load(std::string_view path) override;
  void LoadFonts(std::string_view fontSet) override;

  /// Looks for the files anew when they are next asked for.
  void Forget() { ByName.clear(); }

 private:
  Assets& Data;
  Fonts& FontSets;
  std::map<std::string, std::shared_ptr<PictureFile>> ByName;
};

}  // namespace host::ui
