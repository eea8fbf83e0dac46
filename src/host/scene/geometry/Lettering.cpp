/*
 * Builds a line of text as solid block letters, one after another along x. Each glyph is a list of
 * pen strokes, and each segment of a stroke becomes a convex hull that adds its faces and one
 * convex piece. The line is laid out in grid units first, then centred and scaled to the asked
 * height and depth.
 */
#include "host/scene/geometry/Lettering.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cctype>

#include "host/scene/geometry/Solids.h"

namespace host {
namespace {

/// A square pen is drawn along each stroke: pairs of digits, x then y, on a grid 6 high.
struct Glyph {
  char Letter;
  // In grid units between pen centres, so a single upright such as '!' has 0.
  int Width;
  std::string_view Strokes;
};

// clang-format off
constexpr Glyph Glyphs[] = {
    {'A', 4, "000516364540 0242"},   {'B', 4, "000636454433424130 3000 0333"}, {'C', 4, "461605011040"},
    {'D', 4, "00063645413000"},      {'E', 4, "46060040 0333"},                {'F', 4, "460600 0333"},
    {'G', 4, "4616050110404333"},    {'H', 4, "0006 4046 0343"},               {'I', 2, "0020 0626 1016"},
    {'J', 4, "464130100102"},        {'K', 4, "0006 461340 0313"},             {'L', 4, "060040"},
    {'M', 6, "0006336660"},          {'N', 4, "00064046"},                     {'O', 4, "100105163645413010"},
    {'P', 4, "00063645433202"},      {'Q', 4, "100105163645413010 3250"},      {'R', 4, "00063645443303 2340"},
    {'S', 4, "46160504133342413000"}, {'T', 4, "0646 2620"},                   {'U', 4, "060110304146"},
    {'V', 4, "0603204346"},          {'W', 6, "0600336066"},                   {'X', 4, "0046 0640"},
    {'Y', 4, "062346 2320"},         {'Z', 4, "064645010040"},                 {'0', 4, "100105163645413010"},
    {'1', 2, "051610 0020"},         {'2', 4, "0516364544010040"},             {'3', 4, "063645443342413000 1333"},
    {'4', 4, "060242 3430"},         {'5', 4, "4606043443413000"},             {'6', 4, "36160501103041423303"},
    {'7', 4, "06464510"},            {'8', 4, "13040516364544331302011030414233"}, {'9', 4, "10304145361605041343"},
    {' ', 1, ""},                    {'!', 0, "0602 0000"},                    {'?', 4, "05163645442322 2020"},
    {'.', 0, "0000"},                {':', 0, "0101 0505"},                    {'\'', 0, "0605"},
    {'-', 3, "0333"},                {'+', 4, "0343 2125"},                    {'/', 3, "0036"},
    {'<', 3, "360330"},              {'>', 3, "063300"},                       {'=', 4, "0242 0444"},
};
// clang-format on

constexpr float GridHeight = 6;
constexpr float Pen = 1.5F;
constexpr float Gap = 0.9F;

// Each end gets a box of `Pen` by `Pen` by 1, its corners picked by the three bits of `corner`: 5
// lies at (0.75, -0.75, 0.5) from the end. A segment of no length, as in '.', still has the volume
// of one box, so the hull has a piece to take.
void AddSegment(Shape& shape, const glm::vec2& from, const glm::vec2& to) {
  std::vector<glm::vec3> points;
  for (const auto& end : {from, to}) {
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 side = glm::vec3(corner & 1, (corner >> 1) & 1, corner >> 2) - 0.5F;
      points.push_back(glm::vec3(end, 0) + side * glm::vec3(Pen, Pen, 1));
    }
  }
  const Shape segment = ConvexHull(points);
  shape.Faces.insert(shape.Faces.end(), segment.Faces.begin(), segment.Faces.end());
  shape.Pieces.push_back(segment.Pieces.front());
}

void AddGlyph(Shape& shape, std::string_view strokes, float left) {
  const auto point = [&](std::size_t at) {
    return glm::vec2(strokes[at] - '0', strokes[at + 1] - '0') + glm::vec2(left, 0);
  };
  for (std::size_t at = 0; at + 3 < strokes.size(); at += 2) {
    // A space ends a stroke, and the extra step lands on the first digit of the next: in "0006
    // 4046", `at` goes from 2 to 5, and nothing joins (0, 6) to (4, 0).
    if (strokes[at + 2] == ' ') {
      ++at;
    } else {
      AddSegment(shape, point(at), point(at + 2));
    }
  }
}

}  // namespace

std::optional<Shape> Lettering(std::string_view text, float height, float depth) {
  Shape shape;
  float left = 0;
  for (const unsigned char letter : text) {
    const auto* glyph = std::ranges::find(Glyphs, std::toupper(letter), &Glyph::Letter);
    if (glyph == std::end(Glyphs)) {
      return std::nullopt;
    }
    AddGlyph(shape, glyph->Strokes, left);
    left += static_cast<float>(glyph->Width) + Pen + Gap;
  }
  // Half a pen sticks out above and below the grid, so a full letter is 7.5 high before scaling.
  const float scale = height / (GridHeight + Pen);
  // The last advance added a pen and a gap too many. For "HI", `left` is 6.4 + 4.4 = 10.8, so the
  // strokes span 0 to 8.4 and the middle is 4.2.
  const glm::vec3 center((left - Pen - Gap) / 2, GridHeight / 2, 0);
  TransformShape(shape, glm::translate(glm::scale(glm::mat4(1), {scale, scale, depth}), -center));
  return shape;
}

}  // namespace host
