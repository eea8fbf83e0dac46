#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "host/ui/Bitmap.h"

namespace host::ui {

/// The coverage of one glyph, a byte a pixel. `Left` and `Top` lead from the pen to its first pixel.
struct GlyphImage {
  Bitmap Coverage;
  int Left = 0;
  int Top = 0;
};

/// One font file. Its measures are fractions of the font size, so a text breaks alike in any window.
class Typeface {
 public:
  /// Null for a file that is no font.
  static std::unique_ptr<Typeface> Open(const std::string& path);
  ~Typeface();

  [[nodiscard]] bool Has(char32_t letter) const;
  [[nodiscard]] float CapHeight() const { return Capitals; }
  [[nodiscard]] float Advance(char32_t letter);
  [[nodiscard]] float Kerning(char32_t first, char32_t second);

  /// The glyph at a font size in pixels, drawn `stretch` times as wide.
  [[nodiscard]] GlyphImage Render(char32_t letter, float pixelSize, int stretch);

 private:
  struct Handles;

  explicit Typeface(std::unique_ptr<Handles> handles);
  [[nodiscard]] int WidthBetweenBars(std::string_view letters) const;

  std::unique_ptr<Handles> Fonts;
  float Capitals = 0;
  std::unordered_map<char32_t, float> Advances;
  std::unordered_map<char32_t, float> Kernings;
};

}  // namespace host::ui
