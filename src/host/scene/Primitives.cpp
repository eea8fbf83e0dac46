/*
 * Builds the shape for one primitive element such as a box, a rod or a lettered text.
 * ReadPrimitive finds the element's maker in a table, has ShapeReader::Enter check the attributes
 * and derive the context, and calls the maker. Makers work around their own origin: some take the
 * hull of a few points, others revolve or extrude an outline. ReadPrimitive then adds the surface
 * and flags and applies the context's transform last.
 */
#include "host/scene/Primitives.h"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "host/scene/Attributes.h"
#include "host/scene/Dice.h"
#include "host/scene/Placements.h"
#include "host/scene/ShapeReader.h"
#include "host/scene/geometry/Lettering.h"
#include "host/scene/geometry/Solids.h"
#include "host/system/Xml.h"

namespace host {
namespace {

constexpr int MostSides = 64;
constexpr std::size_t MostPoints = 128;
constexpr std::size_t MostLetters = 64;

/// The element being read, with shorthands for its attributes.
struct Element {
  // References only: an element is valid while the maker it was passed to runs.
  const XmlFile& File;
  pugi::xml_node Node;
  const ShapeContext& Context;

  [[nodiscard]] float Length(const char* name) const { return ReadPositive(File, Node, name, 0); }
  [[nodiscard]] float UpTo(const char* name, float most) const {
    return ReadBetween(File, Node, name, 0, 0, most);
  }
  [[nodiscard]] int Sides(int absent) const { return ReadCount(File, Node, "sides", absent, 3, MostSides); }

  template <class Point>
  [[nodiscard]] std::vector<Point> Points() const {
    // The stride is 2 or 3 by the type of point. In a list of 3D points, the number at index 7
    // becomes component 1 of point 2.
    const auto numbers = ReadNumbers(File, Node, "points");
    const std::size_t stride = Point::length();
    if (numbers.empty() || numbers.size() % stride != 0 || numbers.size() > MostPoints * stride) {
      File.Fail(Node, fmt::format("\"points\" needs up to {} points of {} numbers", MostPoints, stride));
    }
    std::vector<Point> points(numbers.size() / stride);
    for (std::size_t index = 0; index < numbers.size(); ++index) {
      points[index / stride][static_cast<int>(index % stride)] = numbers[index];
    }
    return points;
  }
};

Shape Transformed(Shape shape, const glm::mat4& transform) {
  TransformShape(shape, transform);
  return shape;
}

// The arguments are where the x, y and z axes end up.
glm::mat4 Axes(const glm::vec3& x, const glm::vec3& y, const glm::vec3& z) { return glm::mat3(x, y, z); }

// A box is the hull of its corners: 8 points, or 24 with a bevel.
Shape Box(const Element& element) {
  const glm::vec3 half = ReadSize(element.File, element.Node, "size") / 2.0F;
  const auto taper = ReadPair(element.File, element.Node, "taper", glm::vec2(1));
  const auto lean = ReadPair(element.File, element.Node, "lean");
  const float bevel = element.UpTo("bevel", std::min({half.x, half.y, half.z}));
  std::vector<glm::vec3> points;
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of the number choose the sides: corner 5, binary 101, is at +x, -y, +z.
    const glm::vec3 side = glm::vec3(corner & 1, (corner >> 1) & 1, corner >> 2) * 2.0F - 1.0F;
    for (int face = 0; face < (bevel > 0 ? 3 : 1); ++face) {
      // With a bevel, each corner becomes three points, each pushed out to one face and held back
      // from the other two. For a half size of 1 and a bevel of 0.25 they are (1, 0.75, 0.75),
      // (0.75, 1, 0.75) and (0.75, 0.75, 1).
      glm::vec3 point = side * (half - bevel);
      point[face] = side[face] * half[face];
      // Rises from 0 at the bottom to 1 at the top, so the bottom keeps its size and place while
      // the top takes the full taper and lean.
      const float rise = (point.y + half.y) / (2 * half.y);
      const auto ground = glm::vec2(point.x, point.z) * glm::mix(glm::vec2(1), taper, rise) + lean * rise;
      points.emplace_back(ground.x, point.y, ground.y);
    }
  }
  Shape shape = ConvexHull(points);
  // Tapered or leaning sides no longer fit an oriented box, so those collide as a hull. A bevel
  // does not count: the collision box keeps the full size.
  if (!shape.Pieces.empty() && taper == glm::vec2(1) && lean == glm::vec2(0)) {
    shape.Pieces.front().Box = OrientedBox{.HalfSize = half};
  }
  return shape;
}

// The upper edge is at +z, so the slope climbs from the bottom edge at -z.
Shape Wedge(const Element& element) {
  const glm::vec3 half = ReadSize(element.File, element.Node, "size") / 2.0F;
  const Shape unit = ConvexHull({{-1, -1, -1}, {1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}});
  return Transformed(unit, glm::scale(glm::mat4(1), half));
}

Shape Hull(const Element& element) { return ConvexHull(element.Points<glm::vec3>()); }

// Scatters points over a sphere along a spiral, shifts each at random and takes their hull.
Shape Rock(const Element& element) {
  constexpr int corners = 16;
  constexpr float goldenAngle = 2.39996F;
  constexpr float roughness = 0.55F;
  const glm::vec3 size = ReadSize(element.File, element.Node, "size");
  // The context's seed differs between the copies of a repeat or scatter, so one element gives a
  // different rock in each; "seed" varies it further.
  Dice dice(element.Context.Seed + ReadCount(element.File, element.Node, "seed", 0, 0, MostSeeds));
  std::vector<glm::vec3> points;
  Bounds bounds;
  for (int index = 0; index < corners; ++index) {
    // Heights are evenly spaced and stay off the poles: with 16 corners they run from 0.9375 to
    // -0.9375.
    const float y = 1 - 2 * (static_cast<float>(index) + 0.5F) / corners;
    const float radius = std::sqrt(1 - y * y), angle = goldenAngle * static_cast<float>(index);
    const glm::vec3 onSphere(radius * std::sin(angle), y, radius * std::cos(angle));
    bounds.Add(points.emplace_back(onSphere + dice.InBox(glm::vec3(roughness))));
  }
  // The shift to the centre acts first, then the scale, so the rock fills the requested size
  // exactly despite the random shifts.
  return Transformed(ConvexHull(points),
                     glm::translate(glm::scale(glm::mat4(1), size / bounds.Size()), -bounds.Center()));
}

/// Turns a profile about the element's "axis". An arc is centred on +z about y, and on +y about the others.
Shape Turned(const Element& element, const Outline& profile, int sides) {
  // In the order of the choices below: y, x, z. The minus in the last makes it a turn; without it
  // the axes would be mirrored.
  const glm::mat4 axes[] = {glm::mat4(1), Axes({0, 0, 1}, {1, 0, 0}, {0, 1, 0}),
                            Axes({-1, 0, 0}, {0, 0, 1}, {0, 1, 0})};
  const float arc = ReadBetween(element.File, element.Node, "arc", 360, 1, 360);
  if (std::ranges::any_of(profile, [](const glm::vec2& corner) { return corner.x < 0; })) {
    element.File.Fail(element.Node, "a radius cannot be below 0");
  }
  return Transformed(Revolved(profile, element.Sides(sides), arc),
                     axes[ReadChoice(element.File, element.Node, "axis", {"y", "x", "z"})]);
}

Shape Cylinder(const Element& element) {
  const auto radius = ReadPair(element.File, element.Node, "radius");
  const float half = element.Length("length") / 2;
  // A negative radius would make the limit negative; held at 0, it lets Turned report the radius
  // instead.
  const float bevel = element.UpTo("bevel", std::max(std::min({radius.x, radius.y, half}), 0.0F));
  // For radii 2 and 1, length 4 and bevel 0.5 the profile is (0, -2), (1.5, -2), (2, -1.5), (1,
  // 1.5), (0.5, 2), (0, 2).
  return Turned(element,
                {{0, -half},
                 {radius.x - bevel, -half},
                 {radius.x, bevel - half},
                 {radius.y, half - bevel},
                 {radius.y - bevel, half},
                 {0, half}},
                12);
}

Shape Cone(const Element& element) {
  const float half = element.Length("length") / 2;
  return Turned(element, {{0, -half}, {element.Length("radius"), -half}, {0, half}}, 10);
}

Shape Rod(const Element& element) {
  const auto from = ReadVector(element.File, element.Node, "from");
  const auto to = ReadVector(element.File, element.Node, "to");
  // A rod does not pass through Turned and its check of the radii, so negative ones are raised to
  // 0 here.
  const auto radius = glm::max(ReadPair(element.File, element.Node, "radius"), 0.0F);
  const float length = glm::distance(from, to);
  // There is no direction to divide out. The empty shape makes ReadPrimitive fail with its message
  // about volume.
  if (length == 0) {
    return {};
  }
  const glm::vec3 along = (to - from) / length;
  // The cross product with y would vanish for an upright rod, so that one uses z.
  const bool upright = std::abs(along.y) > 0.999F;
  const auto side = glm::normalize(glm::cross(along, upright ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0)));
  // The profile starts at height 0, so its base lands on "from" and its own y axis runs towards
  // "to".
  return Transformed(
      Revolved({{0, 0}, {radius.x, 0}, {radius.y, length}, {0, length}}, element.Sides(6), 360),
      glm::translate(glm::mat4(1), from) * Axes(side, along, glm::cross(side, along)));
}

/// A sphere's cap, from its pole down to `degrees` from it.
Shape Cap(const Element& element, float degrees) {
  constexpr int sides = 12;
  // Bands are about as tall as the sides are wide: 12 sides give a sphere 6 bands and a dome 3.
  const int bands =
      std::max(2, static_cast<int>(std::lround(static_cast<float>(element.Sides(sides)) * degrees / 360)));
  Outline profile;
  for (int band = 0; band <= bands; ++band) {
    const float angle = glm::radians(degrees) * static_cast<float>(band) / static_cast<float>(bands);
    // The computed sine of 180 degrees can fall just below 0, which Turned would reject, so the
    // far pole is set to exactly 0.
    profile.emplace_back(band == bands && degrees == 180 ? 0 : std::sin(angle), std::cos(angle));
  }
  // Closes a dome with a flat base; for a sphere it only repeats the pole.
  profile.emplace_back(0, profile.back().y);
  // The unit cap is scaled after it is turned, so the three radii belong to x, y and z whatever
  // the "axis".
  return Transformed(Turned(element, profile, sides),
                     glm::scale(glm::mat4(1), ReadSize(element.File, element.Node, "radius")));
}

Shape Sphere(const Element& element) { return Cap(element, 180); }
Shape Dome(const Element& element) { return Cap(element, 90); }

Shape Torus(const Element& element) {
  constexpr int tubeSides = 6;
  const float radius = element.Length("radius"), tube = element.Length("tube");
  Outline profile;
  // A tube thicker than the radius puts points at a negative radius, and Turned rejects them.
  for (int side = 0; side < tubeSides; ++side) {
    const float angle = FullTurn * static_cast<float>(side) / tubeSides;
    profile.emplace_back(radius + tube * std::cos(angle), tube * std::sin(angle));
  }
  return Turned(element, profile, 16);
}

Shape Ring(const Element& element) {
  const float outer = element.Length("radius"), half = element.Length("length") / 2;
  const float inner = element.UpTo("inner", outer);
  return Turned(element, {{inner, -half}, {outer, -half}, {outer, half}, {inner, half}}, 16);
}

// Without "hollow" the outline is led back to the axis at both ends: (2, 0), (1, 3) gains (0, 3)
// and (0, 0). With it, the points must go round the wall themselves.
Shape Lathe(const Element& element) {
  Outline profile = element.Points<glm::vec2>();
  if (!element.File.Flag(element.Node, "hollow")) {
    const float first = profile.front().y, last = profile.back().y;
    profile.insert(profile.end(), {{0, last}, {0, first}});
  }
  return Turned(element, profile, 12);
}

Shape Extrude(const Element& element) {
  // In the order of the choices below: x, y, z. The outline is extruded along z and then turned.
  const glm::mat4 axes[] = {Axes({0, 0, 1}, {0, 1, 0}, {-1, 0, 0}), Axes({1, 0, 0}, {0, 0, 1}, {0, -1, 0}),
                            glm::mat4(1)};
  const float width = element.Length("width");
  const float taper = ReadBetween(element.File, element.Node, "taper", 1, 0, 100);
  // The bevel may take at most half the width, so that those of both ends fit.
  return Transformed(Extruded(element.Points<glm::vec2>(), width, element.UpTo("bevel", width / 2), taper),
                     axes[ReadChoice(element.File, element.Node, "axis", {"x", "y", "z"})]);
}

Shape Text(const Element& element) {
  const std::string text = element.File.Required(element.Node, "value");
  const float height = element.Length("height");
  const float depth = ReadPositive(element.File, element.Node, "depth", height / 8);
  // The limit counts bytes, not characters.
  auto shape = text.size() <= MostLetters ? Lettering(text, height, depth) : std::nullopt;
  if (!shape) {
    element.File.Fail(element.Node, "the text is too long or has a character that cannot be lettered");
  }
  // Lettering on the mirrored side of a car must still read from left to right.
  const float reading = IsMirrored(element.Context.Transform) ? -1 : 1;
  // This flip and the one in the context's transform, which ReadPrimitive applies later, cancel
  // out.
  return Transformed(std::move(*shape), glm::scale(glm::mat4(1), {reading, 1, 1}));
}

}  // namespace

std::optional<Shape> ReadPrimitive(const XmlFile& file, pugi::xml_node node, const ShapeContext& outer) {
  struct Kind {
    std::string_view Name;
    Shape (*Make)(const Element&);
    std::initializer_list<std::string_view> Attributes;
  };
  // The last column lists what an element accepts besides the common attributes; an attribute that
  // a maker reads has to be listed here, or Enter rejects it.
  static const Kind kinds[] = {
      {"box", Box, {"size", "taper", "lean", "bevel"}},
      {"wedge", Wedge, {"size"}},
      {"hull", Hull, {"points"}},
      {"rock", Rock, {"size", "seed"}},
      {"cylinder", Cylinder, {"radius", "length", "bevel", "axis", "sides", "arc"}},
      {"cone", Cone, {"radius", "length", "axis", "sides", "arc"}},
      {"rod", Rod, {"from", "to", "radius", "sides"}},
      {"sphere", Sphere, {"radius", "axis", "sides", "arc"}},
      {"dome", Dome, {"radius", "axis", "sides", "arc"}},
      {"torus", Torus, {"radius", "tube", "axis", "sides", "arc"}},
      {"ring", Ring, {"radius", "inner", "length", "axis", "sides", "arc"}},
      {"lathe", Lathe, {"points", "hollow", "axis", "sides", "arc"}},
      {"extrude", Extrude, {"points", "width", "bevel", "taper", "axis"}},
      {"text", Text, {"value", "height", "depth"}},
  };
  const auto* kind = std::ranges::find(kinds, node.name(), &Kind::Name);
  // An unknown name is no error yet: ShapeReader::Read offers the element to its extension next.
  if (kind == std::end(kinds)) {
    return std::nullopt;
  }
  if (!node.first_child().empty()) {
    file.Fail(node, fmt::format("<{}> cannot hold anything", node.name()));
  }

  const ShapeContext context = ShapeReader::Enter(file, node, outer, kind->Attributes);
  Shape shape = kind->Make({file, node, context});
  if (shape.Faces.empty()) {
    file.Fail(node, fmt::format("<{}> has no volume, or its outline crosses itself", node.name()));
  }
  // Dropped before the transform, so decoration costs neither that work nor a share of the
  // reader's budget for pieces.
  if (!context.Solid) {
    shape.Pieces.clear();
  }
  shape.Surface = context.Surface;
  shape.Solid = context.Solid;
  shape.CastsShadow = context.CastsShadow;
  TransformShape(shape, context.Transform);
  // Written as a negated "less than" so that a NaN fails too.
  if (const Bounds bounds = BoundsOf(shape);
      !(glm::length(bounds.Center()) + bounds.Radius() < FarthestReach)) {
    file.Fail(node, fmt::format("<{}> reaches too far", node.name()));
  }
  return shape;
}

}  // namespace host
