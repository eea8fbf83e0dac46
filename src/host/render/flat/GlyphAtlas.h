#pragma once

#include <optional>
#include <unordered_map>

#include "host/render/flat/Batch.h"

namespace host::ui {
class Typeface;
struct GlyphImage;
}  // namespace host::ui

namespace host::flat {

/// Small glyphs are drawn in this many versions, each a part of a pixel further right, for even spacing.
constexpr int GlyphPhases = 3;

struct GlyphKey {
  ui::Typeface* Face = nullptr;
  char32_t Code = 0;
  float PixelSize = 0;
  /// How far the glyph is thickened, in pixels.
  float Outline = 0;
  int Phase = 0;

  bool operator==(const GlyphKey&) const = default;
};

struct Glyph {
  /// In pixels from the pen; without width for a glyph that has no ink.
  platform::Rect Area;
  platform::Rect Texels;
};

/// One texture of the glyphs in use, at the sizes they are shown. When it is full it starts afresh.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(Batch& batch);

  [[nodiscard]] flat::Material Material() const { return {.Texture = &Texture}; }
  /// A white spot, with which fills can be drawn in one batch with the text.
  [[nodiscard]] static platform::Rect WhiteTexels();
  [[nodiscard]] Glyph Find(const GlyphKey& key);

 private:
  struct KeyHash {
    std::size_t operator()(const GlyphKey& key) const;
  };

  void Reset();
  /// Nothing if there is no room left.
  std::optional<Glyph> Store(const ui::GlyphImage& image);

  Batch& Triangles;
  gl::Texture Texture;
  std::unordered_map<GlyphKey, Glyph, KeyHash> Glyphs;
  // Glyphs are put side by side on shelves, each as high as its highest.
  int ShelfTop = 0;
  int ShelfHeight = 0;
  int ShelfEnd = 0;
};

}  // namespace host::flat
