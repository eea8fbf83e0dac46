/*
 * Packs the coverage of glyphs into one single-channel texture and remembers where each one lies.
 * Find rasterises and stores a glyph the first time its key is asked for. When the texture or the
 * table is full, Reset draws the pending triangles, which still need the old texels, and then
 * forgets the glyphs, so texels from an earlier Find may no longer hold after a later one.
 */
#include "host/render/flat/GlyphAtlas.h"

#include <algorithm>
#include <bit>

#include "host/render/flat/GlyphFilters.h"

namespace host::flat {
namespace {

constexpr int Side = 2048;
constexpr int WhiteSide = 4;
/// Glyphs without ink take no room, so the table needs a bound of its own.
constexpr std::size_t MaxGlyphs = 20000;

ui::GlyphImage Rasterise(const GlyphKey& key) {
  const ui::GlyphImage wide = key.Face->Render(key.Code, key.PixelSize, GlyphPhases);
  // Without this, Narrowed would put a rim round nothing, and a space would take room in the
  // atlas.
  if (wide.Coverage.Bytes.empty()) {
    return {};
  }
  const ui::GlyphImage image = Narrowed(wide, GlyphPhases, key.Phase);
  return key.Outline > 0 ? Thickened(image, key.Outline) : image;
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& key) const {
  std::size_t hash = std::hash<ui::Typeface*>()(key.Face);
  for (const std::uint32_t part :
       {std::uint32_t{key.Code}, std::bit_cast<std::uint32_t>(key.PixelSize),
        std::bit_cast<std::uint32_t>(key.Outline), static_cast<std::uint32_t>(key.Phase)}) {
    hash = hash * 1000003 + part;
  }
  return hash;
}

GlyphAtlas::GlyphAtlas(Batch& batch) : Triangles(batch) {
  glBindTexture(GL_TEXTURE_2D, Texture.Id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Side, Side, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  // The single channel is read as all four, alpha included, which makes it premultiplied white.
  constexpr GLint coverageAsWhite[] = {GL_RED, GL_RED, GL_RED, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, coverageAsWhite);
  Reset();
}

platform::Rect GlyphAtlas::WhiteTexels() { return {WhiteSide / 2.0 / Side, WhiteSide / 2.0 / Side, 0, 0}; }

void GlyphAtlas::Reset() {
  Triangles.Flush();
  Glyphs.clear();
  ShelfTop = ShelfHeight = ShelfEnd = 0;
  // Stored first, so that it lies in the corner where WhiteTexels points: 2 texels in, with white
  // all round.
  Store({{WhiteSide, WhiteSide, std::vector<std::uint8_t>(WhiteSide * WhiteSide, 255)}});
}

Glyph GlyphAtlas::Find(const GlyphKey& key) {
  if (const auto known = Glyphs.find(key); known != Glyphs.end()) {
    return known->second;
  }
  const ui::GlyphImage image = Rasterise(key);
  auto glyph = Glyphs.size() < MaxGlyphs ? Store(image) : std::nullopt;
  if (!glyph) {
    Reset();
    glyph = Store(image);
  }
  // A glyph that does not fit the emptied atlas either is remembered as one without ink.
  return Glyphs[key] = glyph.value_or(Glyph{});
}

std::optional<Glyph> GlyphAtlas::Store(const ui::GlyphImage& image) {
  const ui::Bitmap& bitmap = image.Coverage;
  if (bitmap.Bytes.empty()) {
    return Glyph{};
  }
  if (ShelfEnd + bitmap.Width > Side) {
    ShelfTop += std::exchange(ShelfHeight, 0);
    ShelfEnd = 0;
  }
  if (ShelfTop + bitmap.Height > Side || bitmap.Width > Side) {
    return std::nullopt;
  }
  glBindTexture(GL_TEXTURE_2D, Texture.Id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, ShelfEnd, ShelfTop, bitmap.Width, bitmap.Height, GL_RED, GL_UNSIGNED_BYTE,
                  bitmap.Bytes.data());

  // The outer half of the clear rim is left out, so that filtering never reaches a neighbour.
  const auto rect = [&bitmap](double left, double top, double unit) {
    // At a bitmap width of 10 both rectangles become 9 wide, so texels still match pixels one to
    // one.
    return platform::Rect{(left + 0.5) * unit, (top + 0.5) * unit, (bitmap.Width - 1) * unit,
                          (bitmap.Height - 1) * unit};
  };
  const Glyph glyph{rect(image.Left, image.Top, 1), rect(ShelfEnd, ShelfTop, 1.0 / Side)};
  ShelfEnd += bitmap.Width;
  ShelfHeight = std::max(ShelfHeight, bitmap.Height);
  return glyph;
}

}  // namespace host::flat
