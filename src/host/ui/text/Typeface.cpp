#include "host/ui/text/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/ui/Surface.h"

namespace host::ui {
namespace {

// Large enough that rounding to whole pixels does not show in the measures.
constexpr int MeasuringSize = 1000;
constexpr char32_t LastKernedLetter = U'~';
// The library takes whole point sizes; at this resolution a point is a quarter of a pixel.
constexpr int PointsPerPixel = 4;
constexpr int DotsPerInch = 72 / PointsPerPixel;

struct Metrics {
  int MinX = 0;
  int MaxX = 0;
  int MinY = 0;
  int MaxY = 0;
  int Advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t letter) {
  Metrics glyph;
  TTF_GlyphMetrics32(font, letter, &glyph.MinX, &glyph.MaxX, &glyph.MinY, &glyph.MaxY, &glyph.Advance);
  return glyph;
}

/// The smallest part of an 8-bit surface that holds all its ink.
GlyphImage Cropped(const SDL_Surface& surface) {
  const auto row = [&](int y) {
    return static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  };
  int left = surface.w;
  int top = surface.h;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (row(y)[x] != 0) {
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = y + 1;
      }
    }
  }
  if (right == 0) {
    return {};
  }
  GlyphImage image{{right - left, bottom - top}, left, top};
  for (int y = top; y < bottom; ++y) {
    image.Coverage.Bytes.insert(image.Coverage.Bytes.end(), row(y) + left, row(y) + right);
  }
  return image;
}

}  // namespace

struct Typeface::Handles {
  explicit Handles(const std::string& path)
      : Started(TTF_Init() == 0),
        Measuring(TTF_OpenFont(path.c_str(), MeasuringSize)),
        Drawing(TTF_OpenFont(path.c_str(), MeasuringSize)) {}
  Handles(const Handles&) = delete;
  ~Handles() {
    TTF_CloseFont(Drawing);
    TTF_CloseFont(Measuring);
    if (Started) {
      TTF_Quit();
    }
  }

  bool Started;
  TTF_Font* Measuring;
  TTF_Font* Drawing;
  /// The points and the stretch that `Drawing` is set to.
  std::pair<int, int> DrawingSize;
};

std::unique_ptr<Typeface> Typeface::Open(const std::string& path) {
  auto handles = std::make_unique<Handles>(path);
  if (handles->Measuring == nullptr || handles->Drawing == nullptr) {
    return nullptr;
  }
  return std::unique_ptr<Typeface>(new Typeface(std::move(handles)));
}

Typeface::Typeface(std::unique_ptr<Handles> handles) : Fonts(std::move(handles)) {
  TTF_SetFontHinting(Fonts->Measuring, TTF_HINTING_NONE);
  TTF_SetFontHinting(Fonts->Drawing, TTF_HINTING_LIGHT);
  Capitals = static_cast<float>(MetricsOf(Fonts->Measuring, U'H').MaxY) / MeasuringSize;
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t letter) const { return TTF_GlyphIsProvided32(Fonts->Measuring, letter) != 0; }

float Typeface::Advance(char32_t letter) {
  const auto [entry, isNew] = Advances.try_emplace(letter);
  if (isNew) {
    entry->second = static_cast<float>(MetricsOf(Fonts->Measuring, letter).Advance) / MeasuringSize;
  }
  return entry->second;
}

int Typeface::WidthBetweenBars(std::string_view letters) const {
  int width = 0;
  TTF_SizeUTF8(Fonts->Measuring, std::string("|").append(letters).append("|").c_str(), &width, nullptr);
  return width;
}

float Typeface::Kerning(char32_t first, char32_t second) {
  // A font's ligatures start with an f, and we draw letter by letter.
  if (first > LastKernedLetter || second > LastKernedLetter || first == U'f') {
    return 0;
  }
  const auto [entry, isNew] = Kernings.try_emplace(first << 8 | second);
  if (isNew) {
    // The library reads OpenType kerning only when it shapes a text. The bars keep overhangs out of the
    // width.
    const std::string pair{static_cast<char>(first), static_cast<char>(second)};
    const auto width = static_cast<float>(WidthBetweenBars(pair) - WidthBetweenBars(""));
    entry->second = width / MeasuringSize - Advance(first) - Advance(second);
  }
  return entry->second;
}

GlyphImage Typeface::Render(char32_t letter, float pixelSize, int stretch) {
  const std::pair size{std::max(1, static_cast<int>(std::lround(pixelSize * PointsPerPixel))), stretch};
  if (std::exchange(Fonts->DrawingSize, size) != size) {
    TTF_SetFontSizeDPI(Fonts->Drawing, size.first, DotsPerInch * stretch, DotsPerInch);
  }
  // In a shaded surface, the palette index of a pixel is its coverage.
  const Surface surface(
      TTF_RenderGlyph32_Shaded(Fonts->Drawing, letter, {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!surface) {
    return {};
  }
  const Metrics glyph = MetricsOf(Fonts->Drawing, letter);
  GlyphImage image = Cropped(*surface);
  image.Left += std::min(0, glyph.MinX);
  image.Top -= std::max(TTF_FontAscent(Fonts->Drawing), glyph.MaxY);
  return image;
}

}  // namespace host::ui
