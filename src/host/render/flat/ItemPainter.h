#pragma once

#include "host/render/flat/GlyphAtlas.h"
#include "host/render/flat/PictureCache.h"
#include "host/ui/DrawList.h"
#include "host/ui/Viewport.h"

namespace host::flat {

/// Turns the items of one frame into triangles.
class ItemPainter {
 public:
  ItemPainter(Batch& batch, GlyphAtlas& glyphs, PictureCache& pictures, const Viewport& view)
      : Triangles(batch), Glyphs(glyphs), Pictures(pictures), View(view), Scale(view.Scale()) {}

  void Draw(const ui::DrawItem& item);

 private:
  /// One pass over a text's letters.
  struct TextLayer {
    platform::Color Color;
    bool TakesColorCodes = false;
    double Outline = 0;
    double Shift = 0;
  };

  void DrawPanel(const ui::DrawItem& item);
  void DrawImage(const ui::DrawItem& item);
  void DrawText(const ui::DrawItem& item);
  void DrawLetters(const ui::DrawItem& item, const TextLayer& layer);

  /// On whole pixels. The size does not change as the rectangle moves, and one that has any keeps a pixel.
  [[nodiscard]] platform::Rect ToPixels(const platform::Rect& area) const;
  [[nodiscard]] ui::Turn ToPixels(const ui::Turn& turn) const;
  /// On whole pixels, such that rectangles that meet leave no gap.
  [[nodiscard]] platform::Rect ToPixelEdges(const platform::Rect& area) const;

  Batch& Triangles;
  GlyphAtlas& Glyphs;
  PictureCache& Pictures;
  Viewport View;
  double Scale;
};

}  // namespace host::flat
