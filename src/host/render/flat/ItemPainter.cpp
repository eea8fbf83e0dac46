/*
 * Turns draw items into triangles in the shared batch, in window pixels. Draw sets the clip and
 * goes by the item's kind; each kind that draws sets its material before it adds triangles, since
 * a change of either draws what is pending. Areas are rounded to whole pixels before shapes are
 * made from them. Text and small panels share the glyph atlas's texture, so that a run of them
 * under one clip can take one draw call, while pictures and large fills use materials of their
 * own.
 */
#include "host/render/flat/ItemPainter.h"

#include "host/render/flat/Shape.h"
#include "host/ui/Pictures.h"
#include "host/ui/text/TextBlock.h"
#include "host/ui/tree/Node.h"

namespace host::flat {
namespace {

using ui::operator*;

/// From this many pixels on, a cheaper way to fill them is worth a draw call of its own.
constexpr double LargeFill = 12000;
/// Larger letters sit on whole pixels, and the very largest are magnified.
constexpr double LargestPhasedFont = 40;
constexpr double LargestRasterisedFont = 320;
/// How many more texels than pixels a stretched SVG may have.
constexpr double MaxOversampling = 4;

/// The colours of "^0" to "^9".
constexpr platform::Color CodeColors[] = {
    {1, 1, 1},         {1, 0.36F, 0.3F},     {0.56F, 0.86F, 0.3F}, {1, 0.8F, 0.2F},
    {0.42F, 0.62F, 1}, {0.3F, 0.9F, 1},      {1, 0.5F, 0.9F},      {1, 1, 1},
    {1, 0.55F, 0.2F},  {0.65F, 0.68F, 0.75F}};

double AreaOf(const platform::Rect& rect) { return rect.Width * rect.Height; }

/// The size in pixels of the whole picture, or of one tile, in a box of that size.
platform::Size ShownSize(ui::ImageFit fit, platform::Size natural, const platform::Rect& box, double scale) {
  if (fit == ui::ImageFit::Stretch) {
    return {box.Width, box.Height};
  }
  if (fit != ui::ImageFit::Tile) {
    const auto [least, most] = std::minmax({box.Width / natural.Width, box.Height / natural.Height});
    scale = fit == ui::ImageFit::Contain ? least : most;
  }
  return {natural.Width * scale, natural.Height * scale};
}

/// How many texels wide an SVG is rasterised.
double RasterWidth(ui::ImageFit fit, platform::Size natural, platform::Size shown) {
  const double aspect = natural.Width / natural.Height;
  switch (fit) {
    case ui::ImageFit::Tile:
      // A whole multiple of its size has no half-covered last row, which would show as a seam.
      return natural.Width * std::ceil(shown.Width / natural.Width);
    case ui::ImageFit::Stretch:
      // Enough for the more demanding side, but bounded: a square picture in a box of 1600 by 100
      // asks for 1600 and gets 800, as 800 * 800 is 4 * 1600 * 100.
      return std::min(std::max(shown.Width, shown.Height * aspect),
                      std::sqrt(MaxOversampling * shown.Width * shown.Height * aspect));
    case ui::ImageFit::Cover:
      // Rounding up covers the box; the small allowance keeps 200.0001 from becoming 201.
      return std::ceil(shown.Width - 0.001);
    case ui::ImageFit::Contain:
      break;
  }
  return shown.Width;
}

}  // namespace

void ItemPainter::Draw(const ui::DrawItem& item) {
  // This must come before the rounding, which can give an empty area a pixel.
  if (AreaOf(item.Clip) <= 0 || AreaOf(item.Area) <= 0) {
    return;
  }
  Triangles.SetClip(ToPixelEdges(item.Clip));
  switch (item.Item->Design().Kind) {
    case ui::ItemKind::Panel:
      return DrawPanel(item);
    case ui::ItemKind::Image:
      return DrawImage(item);
    case ui::ItemKind::Text:
      return DrawText(item);
    case ui::ItemKind::Group:
      return;
  }
}

void ItemPainter::DrawPanel(const ui::DrawItem& item) {
  const ui::ItemDesign& design = item.Item->Design();
  const ui::PanelStyle& style = design.Panel;
  Shape shape{ToPixelEdges(item.Area), ToPixels(item.Rotation), style.Radius * Scale, style.Skew * Scale,
              style.Border > 0 ? std::max(std::round(style.Border * Scale), 1.0) : 0};
  shape.Area.Width = std::max(shape.Area.Width, 1.0);
  shape.Area.Height = std::max(shape.Area.Height, 1.0);
  const Paint paint{Premultiply(item.Color * design.Tint),
                    Premultiply(item.Color * style.Gradient.value_or(design.Tint)),
                    GlyphAtlas::WhiteTexels()};

  // Without a texture, blending can be turned off for an opaque fill; smaller ones stay in the
  // text's batch.
  if (AreaOf(shape.Area) >= LargeFill && shape.Border == 0) {
    Triangles.SetMaterial({.Blends = !shape.IsPlain() || paint.Top[3] < 255 || paint.Bottom[3] < 255});
  } else {
    Triangles.SetMaterial(Glyphs.Material());
  }
  AddShape(Triangles, shape, paint);
}

void ItemPainter::DrawImage(const ui::DrawItem& item) {
  const ui::ItemDesign& design = item.Item->Design();
  ui::PictureFile& file = *item.Item->Picture();
  const platform::Size natural = file.NaturalSize();
  const platform::Rect box = ToPixels(item.Area);
  platform::Size shown = ShownSize(design.Fit, natural, box, Scale);
  const double width = std::round(RasterWidth(design.Fit, natural, shown));
  const PictureTexture& picture = Pictures.Get(file, static_cast<int>(std::min(width, 1e6)));

  const bool isTiled = design.Fit == ui::ImageFit::Tile;
  // A raster this close to the shown size is drawn at its own size, so that each texel falls on
  // one pixel. One that stands in during a resize may be further off, and is then stretched.
  const bool isTexelForPixel = !isTiled && design.Fit != ui::ImageFit::Stretch &&
                               std::abs(picture.Size.Width - shown.Width) < 2 && file.IsVector();
  if (isTexelForPixel) {
    shown = picture.Size;
  } else if (isTiled) {
    shown = {std::max(std::round(shown.Width), 1.0), std::max(std::round(shown.Height), 1.0)};
  }
  // Flooring keeps the centred picture on whole pixels when the slack is odd. For Cover the offset
  // can be negative, and the overhang is cropped.
  const platform::Rect whole{box.Left + (isTiled ? 0 : std::floor((box.Width - shown.Width) / 2)),
                             box.Top + (isTiled ? 0 : std::floor((box.Height - shown.Height) / 2)),
                             shown.Width, shown.Height};
  const Shape shape{design.Fit == ui::ImageFit::Contain ? whole : box, ToPixels(item.Rotation)};
  const PackedColor color = Premultiply(item.Color * design.Tint);

  Material material{.Texture = &picture.Texture,
                    .Blends = !picture.IsOpaque || color[3] < 255 || !shape.IsPlain()};
  if (isTexelForPixel && shape.IsPlain()) {
    material.MinFilter = GL_NEAREST;
  } else if (picture.HasMipmaps && picture.Size.Width > shown.Width) {
    material.MinFilter = GL_LINEAR_MIPMAP_LINEAR;
  }
  material.Wrap = isTiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  Triangles.SetMaterial(material);
  // The texels are the shape's place within the whole picture: a box 100 wide over a picture 200
  // wide that starts 50 to its left shows 0.25 to 0.75. Three tiles across give a width of 3,
  // which repeats.
  AddShape(Triangles, shape,
           {color,
            color,
            {(shape.Area.Left - whole.Left) / whole.Width, (shape.Area.Top - whole.Top) / whole.Height,
             shape.Area.Width / whole.Width, shape.Area.Height / whole.Height}});
}

void ItemPainter::DrawText(const ui::DrawItem& item) {
  const ui::TextStyle& style = item.Item->Design().Text;
  const platform::Color color = item.Color * item.Item->Design().Tint;
  platform::Color effect = style.EffectColor;
  // The dark layers show through fading letters, so they go faster.
  effect.A *= std::min(color.A * color.A, 1.0F);

  Triangles.SetMaterial(Glyphs.Material());
  // Layers go from back to front over the whole text, so that no shadow or outline covers a
  // neighbouring letter.
  if (style.Shadow != 0) {
    DrawLetters(item, {.Color = effect, .Outline = style.Outline, .Shift = style.Shadow});
  }
  if (style.Outline > 0) {
    DrawLetters(item, {.Color = effect, .Outline = style.Outline});
  }
  DrawLetters(item, {.Color = color, .TakesColorCodes = true});
}

void ItemPainter::DrawLetters(const ui::DrawItem& item, const TextLayer& layer) {
  const platform::Rect box = ui::Inset(item.Area, item.Item->Design().Padding);
  const ui::PlacedText& text = item.Item->Block().PlaceIn(item.Item->InnerSize());
  const double fontSize = text.FontSize * Scale;
  // A font of 640 pixels is rasterised at 320, with half the outline, and its quads are doubled.
  const double zoom = std::max(1.0, fontSize / LargestRasterisedFont);
  const double phases = fontSize <= LargestPhasedFont ? GlyphPhases : 1;
  const double shift = std::round(layer.Shift * Scale);
  const platform::Point origin = View.ToWindow({box.Left, box.Top});
  const platform::Rect clip = ToPixelEdges(item.Clip);
  // The pen may lie outside the clip while its letter reaches in, hence the margin of two font
  // sizes.
  const platform::Rect reach = ui::Inset(clip, {-2 * fontSize, -2 * fontSize});
  const ui::Turn rotation = ToPixels(item.Rotation);

  for (const auto& [letter, x, baseline] : text.Letters) {
    // With three phases a pen at 10.4 is at 31.2 steps, so 31: column 10 and phase 1, a third of a
    // pixel.
    const double steps = std::round((origin.X + x * Scale) * phases);
    const double column = std::floor(steps / phases);
    const platform::Point pen{column + shift, std::round(origin.Y + baseline * Scale) + shift};
    if (!reach.Contains(rotation(pen))) {
      continue;
    }
    // Find may draw the batch and empty the atlas, so each quad is added before the next letter is
    // looked up.
    const Glyph glyph = Glyphs.Find({letter.Face, letter.Code, static_cast<float>(fontSize / zoom),
                                     static_cast<float>(layer.Outline * Scale / zoom),
                                     static_cast<int>(steps - column * phases)});
    const PackedColor color =
        Premultiply(layer.Color * CodeColors[layer.TakesColorCodes ? letter.ColorCode : 0]);
    const platform::Rect area{pen.X + glyph.Area.Left * zoom, pen.Y + glyph.Area.Top * zoom,
                              glyph.Area.Width * zoom, glyph.Area.Height * zoom};
    AddQuad(Triangles, {area, rotation}, {color, color, glyph.Texels});
  }
}

platform::Rect ItemPainter::ToPixels(const platform::Rect& area) const {
  const platform::Rect edges = ToPixelEdges(area);
  // Rounded by itself, a width of 10.4 is 10 wherever it starts; taken from the edges it would be
  // 11 at 0.3, as 10.7 rounds up.
  return {edges.Left, edges.Top, std::max(std::round(area.Width * Scale), 1.0),
          std::max(std::round(area.Height * Scale), 1.0)};
}

ui::Turn ItemPainter::ToPixels(const ui::Turn& turn) const {
  if (turn.IsNone()) {
    return {};
  }
  // Scaling and moving leave the angle alone, so only the offset is new: where the turn, made in
  // virtual units, takes the window's origin.
  return {turn.Cos, turn.Sin, View.ToWindow(turn(View.ToVirtual({})))};
}

platform::Rect ItemPainter::ToPixelEdges(const platform::Rect& area) const {
  const platform::Point start = View.ToWindow({area.Left, area.Top});
  const platform::Point end = View.ToWindow({area.Left + area.Width, area.Top + area.Height});
  // Each edge is rounded by itself, so areas that meet at 10.4 both place that edge at 10.
  return {std::round(start.X), std::round(start.Y), std::round(end.X) - std::round(start.X),
          std::round(end.Y) - std::round(start.Y)};
}

}  // namespace host::flat
