#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/ui/text/TextStyle.h"

namespace host::ui {

class Fonts;
class Typeface;

/// A text's letter. Its measures are in font sizes.
struct Letter {
  Typeface* Face = nullptr;
  char32_t Code = 0;
  /// The digit of the colour code in force; 0 is the item's own colour.
  std::uint8_t ColorCode = 0;
  /// Towards the letter before it.
  float Kerning = 0;
  float Advance = 0;
};

/// A letter with its pen position, in virtual units from the top left of the box.
struct PlacedLetter {
  ui::Letter Letter;
  float X = 0;
  float Baseline = 0;
};

struct PlacedText {
  double FontSize = 0;
  std::vector<PlacedLetter> Letters;
};

/// A text in one style, which can be measured and broken into lines.
class TextBlock {
 public:
  /// Takes any bytes.
  TextBlock(std::string_view text, const TextStyle& style, Fonts& fonts);

  /// The width of the longest line when none is wrapped.
  [[nodiscard]] double Width() const { return NaturalWidth; }
  /// The width of the longest line when the text, if it wraps, is wrapped at `width`.
  [[nodiscard]] double WidthAt(double width) const;
  /// An empty text is one line high.
  [[nodiscard]] double HeightAt(double width);
  /// Aligns the text in a box. One that is too large shrinks, and then ends in an ellipsis.
  [[nodiscard]] const PlacedText& PlaceIn(platform::Size box);

 private:
  using Line = std::span<const Letter>;

  /// Wraps, if the style allows it, at a width in font sizes.
  [[nodiscard]] std::vector<Line> Break(double width) const;
  [[nodiscard]] std::size_t LinesWithin(double height) const;
  [[nodiscard]] double SizeThatFits(platform::Size box) const;
  void PlaceLine(Line line, bool continues, double boxWidth, double baseline);

  TextStyle Style;
  std::vector<Letter> Letters;
  Letter Ellipsis;
  double LineHeight = 1;
  double CapHeight = 0;
  double NaturalWidth = 0;

  std::optional<platform::Size> Wrapped;
  std::optional<platform::Size> PlacedBox;
  PlacedText Placed;
};

}  // namespace host::ui
