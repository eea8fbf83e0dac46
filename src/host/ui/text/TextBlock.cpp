/*
 * Turns a text into letters once, then breaks, measures and places them for the boxes it is given.
 * The constructor picks a face, color code and kerning for each letter, and `Break` cuts the
 * letters into lines that are views into `Letters`. Widths inside are in font sizes, and
 * multiplying by a size gives units. `PlaceIn` first shrinks the text to fit, then drops lines and
 * shortens with an ellipsis what still does not.
 */
#include "host/ui/text/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/system/Utf8.h"
#include "host/ui/text/Fonts.h"

namespace host::ui {
namespace {

constexpr double LeastShrink = 0.6;
// Each step takes off 2% of the style's size: a size of 20 is tried at 20, 19.6 and so on to 12.4,
// before `SizeThatFits` settles for 12.
constexpr int ShrinkSteps = 20;
/// In font sizes. It keeps rounding from breaking a text in a box that was fitted to it.
constexpr double Slack = 0.01;
constexpr double Unlimited = std::numeric_limits<double>::infinity();

// In these ranges a capital lies 32 codes below its small letter. The division sign sits among the
// Latin letters and must be left out; letters outside the ranges, such as "ё", stay as they are.
char32_t ToUpper(char32_t code) {
  const bool isLatin = (code >= U'a' && code <= U'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
  const bool isCyrillic = code >= U'а' && code <= U'я';
  return isLatin || isCyrillic ? code - (U'a' - U'A') : code;
}

/// A letter that the face lacks comes from the fallback, or shows as the replacement character.
Letter MakeLetter(char32_t code, Typeface& face, Typeface& fallback) {
  if (code == U'\n') {
    return {.Code = code};
  }
  Typeface& source = face.Has(code) ? face : fallback;
  code = source.Has(code) ? code : ReplacementCharacter;
  return {.Face = &source, .Code = code, .Advance = source.Advance(code)};
}

// The first letter's kerning belongs to the letter before it, on the previous line, so it is taken
// off in advance and cancels out in the loop.
double WidthOf(std::span<const Letter> line) {
  double width = line.empty() ? 0 : -line.front().Kerning;
  for (const Letter& letter : line) {
    width += letter.Kerning + letter.Advance;
  }
  return width;
}

double WidestOf(const std::vector<std::span<const Letter>>& lines) {
  double widest = 0;
  for (const auto line : lines) {
    widest = std::max(widest, WidthOf(line));
  }
  return widest;
}

/// How many letters from the start of a line fit in a width.
std::size_t LettersWithin(std::span<const Letter> line, double width) {
  double used = line.empty() ? 0 : -line.front().Kerning;
  std::size_t count = 0;
  for (; count < line.size(); ++count) {
    used += line[count].Kerning + line[count].Advance;
    if (used > width + Slack) {
      break;
    }
  }
  return count;
}

/// Breaks at blanks, and inside a word only if it is wider than a line.
void Wrap(std::span<const Letter> paragraph, double width, std::vector<std::span<const Letter>>& lines) {
  // The body runs at least once, so an empty paragraph still gives one empty line and keeps its
  // height.
  do {
    // At least one letter is taken, or a width smaller than a letter would loop forever.
    std::size_t end = std::max<std::size_t>(LettersWithin(paragraph, width), 1);
    if (end >= paragraph.size()) {
      lines.push_back(paragraph);
      return;
    }
    // The search starts at the first letter that does not fit, since a blank there may end the
    // line. With room for five letters, "one two" goes back from "w" to the blank at 3 and gives
    // "one" and "two". Without a blank, the word is cut at `end`.
    for (std::size_t blank = end; blank > 0; --blank) {
      if (paragraph[blank].Code == U' ') {
        end = blank;
        break;
      }
    }
    lines.push_back(paragraph.first(end));
    while (end < paragraph.size() && paragraph[end].Code == U' ') {
      ++end;
    }
    paragraph = paragraph.subspan(end);
  } while (!paragraph.empty());
}

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& style, Fonts& fonts) : Style(style) {
  // A copy, because the next `Get` may load the main set and rewrite the roles.
  const Font font = fonts.Get(style.Font);
  if (font.Face == nullptr) {
    return;
  }
  Typeface* body = fonts.Get(FontRole::Body).Face;
  Typeface& fallback = body != nullptr ? *body : *font.Face;
  LineHeight = font.LineHeight;
  CapHeight = font.Face->CapHeight();
  Ellipsis = MakeLetter(U'…', *font.Face, fallback);

  const std::u32string codes = DecodeUtf8(text);
  std::uint8_t colorCode = 0;
  for (std::size_t index = 0; index < codes.size(); ++index) {
    // A tab becomes a blank; other control characters except the line break are dropped below.
    const char32_t code = codes[index] == U'\t' ? U' ' : codes[index];
    // "^1Hi" gives two letters with color code 1. A caret at the very end is compared with the
    // string's terminating zero and stays a letter.
    if (style.ColorCodes && code == U'^' && codes[index + 1] >= U'0' && codes[index + 1] <= U'9') {
      colorCode = static_cast<std::uint8_t>(codes[++index] - U'0');
    } else if (code >= U' ' || code == U'\n') {
      Letter letter = MakeLetter(style.Uppercase ? ToUpper(code) : code, *font.Face, fallback);
      letter.ColorCode = colorCode;
      // Kerning is a matter within one face, so there is none where a fallback letter meets one of
      // the main face.
      if (letter.Face != nullptr && !Letters.empty() && Letters.back().Face == letter.Face) {
        letter.Kerning = letter.Face->Kerning(Letters.back().Code, letter.Code);
      }
      Letters.push_back(letter);
    }
  }
  NaturalWidth = WidestOf(Break(Unlimited)) * style.Size;
}

std::vector<TextBlock::Line> TextBlock::Break(double width) const {
  std::vector<Line> lines;
  // A line break at the end leaves an empty last paragraph, so "a" with a break after it makes two
  // lines.
  for (auto start = Letters.begin();;) {
    const auto end = std::ranges::find(start, Letters.end(), U'\n', &Letter::Code);
    Wrap({start, end}, Style.Wraps ? width : Unlimited, lines);
    if (end == Letters.end()) {
      return lines;
    }
    start = end + 1;
  }
}

double TextBlock::WidthAt(double width) const {
  return Style.Wraps && width < NaturalWidth ? WidestOf(Break(width / Style.Size)) * Style.Size
                                             : NaturalWidth;
}

double TextBlock::HeightAt(double width) {
  if (!Wrapped || Wrapped->Width != width) {
    Wrapped = {width, static_cast<double>(Break(width / Style.Size).size()) * LineHeight * Style.Size};
  }
  return Wrapped->Height;
}

std::size_t TextBlock::LinesWithin(double height) const {
  // The first line needs room for its letters only, not for the space between lines.
  const double further = (height + Slack - std::min(1.0, LineHeight)) / LineHeight;
  // With a line height of 1.2, a height of 2.3 gives 1.31 / 1.2 = 1.09 and so two lines, though
  // two full ones need 2.4. The cap keeps a huge height within the range of the cast and hides no
  // line, as there is at most one more line than letters.
  return further < 0 ? 0
                     : 1 + static_cast<std::size_t>(std::min(further, static_cast<double>(Letters.size())));
}

double TextBlock::SizeThatFits(platform::Size box) const {
  for (int step = 0; step < ShrinkSteps; ++step) {
    const double size = Style.Size * std::lerp(1.0, LeastShrink, static_cast<double>(step) / ShrinkSteps);
    const auto lines = Break(box.Width / size);
    if (lines.size() <= LinesWithin(box.Height / size) && WidestOf(lines) <= box.Width / size + Slack) {
      return size;
    }
  }
  return Style.Size * LeastShrink;
}

const PlacedText& TextBlock::PlaceIn(platform::Size box) {
  // The result for the last box is kept; a call with another box overwrites what the returned
  // reference shows.
  if (PlacedBox == box) {
    return Placed;
  }
  PlacedBox = box;
  const double size = SizeThatFits(box);
  Placed = {.FontSize = size};

  const auto lines = Break(box.Width / size);
  // One line is shown even in a box that is too low for it.
  const std::size_t shown = std::clamp<std::size_t>(LinesWithin(box.Height / size), 1, lines.size());
  // In a box 100 high, two lines of 1.2 at size 20 take 48, so an alignment of 0.5 puts the top at
  // 26.
  const double top = (box.Height - static_cast<double>(shown) * LineHeight * size) * Style.Align.Y;
  // Capitals are centred in their line, whatever room the font leaves above and below them.
  double baseline = top + (LineHeight + CapHeight) / 2 * size;
  for (std::size_t index = 0; index < shown; ++index, baseline += LineHeight * size) {
    PlaceLine(lines[index], index + 1 == shown && shown < lines.size(), box.Width, baseline);
  }
  return Placed;
}

void TextBlock::PlaceLine(Line line, bool continues, double boxWidth, double baseline) {
  const double size = Placed.FontSize;
  std::vector<Letter> shortened;
  if (continues || LettersWithin(line, boxWidth / size) < line.size()) {
    // Room for the ellipsis is set aside first; if nothing else fits, it stands alone.
    const Line kept = line.first(LettersWithin(line, boxWidth / size - Ellipsis.Advance));
    shortened.assign(kept.begin(), kept.end());
    shortened.push_back(Ellipsis);
    // From here on `line` views `shortened`, which must not grow any more.
    line = shortened;
  }
  double pen = (boxWidth - WidthOf(line) * size) * Style.Align.X;
  for (const Letter& letter : line) {
    // The first letter's kerning is skipped, as in `WidthOf`, or the line would miss its
    // alignment.
    pen += &letter == line.data() ? 0 : letter.Kerning * size;
    if (letter.Code != U' ') {
      Placed.Letters.push_back({letter, static_cast<float>(pen), static_cast<float>(baseline)});
    }
    pen += letter.Advance * size;
  }
}

}  // namespace host::ui
