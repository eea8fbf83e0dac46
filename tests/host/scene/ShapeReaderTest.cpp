/*
 * Feeds short XML snippets to ShapeReader and judges the shapes by geometry: signed volume,
 * bounds, convex collision pieces and surface colour. Read wraps a snippet in a model with three
 * variants, writes it as Test.xml and reads it at once, so a test can call it repeatedly with new
 * content. The free helpers after it measure one Shape and keep no state. Refused input shows
 * itself as the DataError that leaves Read.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "host/scene/Placements.h"
#include "host/scene/ShapeReader.h"
#include "host/scene/geometry/Solids.h"
#include "host/system/Xml.h"
#include "support/SystemFixture.h"

namespace host {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ShapeReading : public testing::Test, protected support::SystemFixture {
 protected:
  /// The content starts on line 2.
  Shapes Read(std::string_view content, int variant = 1) {
    WriteData("Test.xml", fmt::format("<model variants='3'>\n{}</model>", content));
    Shapes shapes;
    ShapeReader(Files).ReadModel("Test.xml", variant, shapes);
    return shapes;
  }
};

/// Only a closed surface whose faces all look outwards gives the same, true volume from any apex.
double Volume(const Shape& shape, const glm::dvec3& apex) {
  // Each face is split into a fan of triangles from its first corner, and each triangle adds the
  // signed volume of the tetrahedron it spans with the apex. Corners (1,0,0), (0,1,0), (0,0,1)
  // seen from the origin add 1/6; in reverse order they add -1/6.
  double volume = 0;
  for (const Polygon& face : shape.Faces) {
    const auto corner = [&](std::size_t index) { return glm::dvec3(face[index]) - apex; };
    for (std::size_t index = 2; index < face.size(); ++index) {
      volume += glm::dot(corner(0), glm::cross(corner(index - 1), corner(index))) / 6;
    }
  }
  return volume;
}

// A point is held if one piece has it behind or on the plane of each of its hull's faces. The
// cross product points outwards, so a positive dot product means outside. A shape without pieces
// holds nothing.
bool PiecesHold(const Shape& shape, const glm::vec3& point) {
  return std::ranges::any_of(shape.Pieces, [&](const ConvexPiece& piece) {
    return std::ranges::all_of(ConvexHull(piece.Points).Faces, [&](const Polygon& face) {
      return glm::dot(glm::cross(face[1] - face[0], face[2] - face[0]), point - face[0]) <= 0;
    });
  });
}

void ExpectNear(const glm::vec3& found, const glm::vec3& expected) {
  EXPECT_LT(glm::distance(found, expected), 1e-3) << found.x << ' ' << found.y << ' ' << found.z;
}

TEST_F(ShapeReading, PrimitivesAreClosedAndFaceOutwardsAlsoWhenMirrored) {
  // Four sides make round solids exact: a square in a circle of radius 2 has area 8, so the
  // cylinder gives 8 * 3 = 24 and the cone a third of it. The bevelled cube of 4 is a middle of 16
  // * 2 = 32 and two caps of (16 + 4 + 8) / 3 = 9.33.
  const std::pair<std::string_view, double> cases[] = {
      {"<box size='2 3 4'/>", 24},
      {"<box size='3' taper='0' lean='5 1'/>", 9},
      {"<box size='2' bevel='1'/>", 4.0 / 3},
      {"<wedge size='2 3 4'/>", 12},
      {"<hull points='0 0 0  3 0 0  0 3 0  0 0 2  0.1 0.1 0.1'/>", 3},
      {"<cylinder radius='2' length='3' sides='4' axis='x'/>", 24},
      {"<cylinder radius='2' length='3' sides='3' arc='270'/>", 18},
      {"<cone radius='2' length='3' sides='4' axis='z'/>", 8},
      {"<rod from='1 1 1' to='4 5 1' radius='1' sides='4'/>", 10},
      {"<sphere radius='1 2 3' sides='64'/>", 25.03},
      {"<dome radius='3' sides='64'/>", 56.3},
      {"<torus radius='10' tube='1' sides='64'/>", 163},
      {"<ring radius='2' inner='1' length='3' sides='4'/>", 18},
      {"<lathe points='1 2  1 1  2 1  2 0' sides='4'/>", 10},
      {"<extrude points='0 0  0 2  1 2  1 1  2 1  2 0' width='2'/>", 6},
      {"<extrude points='0 0  1 0  2 0  2 2  0 2' width='2' taper='0' axis='y'/>", 4},
      {"<extrude points='0 0  4 0  4 4  0 4' width='4' bevel='1' axis='z'/>", 50.67},
  };
  for (const auto& [element, volume] : cases) {
    // A mirror yields the shape and its reflection. Reflecting reverses the corner order, so faces
    // not turned back would give a negative volume.
    for (const Shape& shape : Read(fmt::format("<mirror rot='10 20 30'>{}</mirror>", element))) {
      EXPECT_NEAR(Volume(shape, {0, 0, 0}), volume, volume / 200) << element;
      // A face in a plane through the origin adds nothing from there, so a gap in its place shows
      // only from this second apex.
      EXPECT_NEAR(Volume(shape, {50, -70, 30}), volume, volume / 200) << element;
    }
  }
}

TEST_F(ShapeReading, CollisionPiecesFillAShapeAndLeaveItsHollowsOpen) {
  // One hull around a whole shape would cover these hollows. The lathe is a bowl whose top rises
  // from 1 at the axis to 10 at radius 10: at radius 8 it stands at 8.2, so height 2 is inside,
  // while height 5 on the axis is open.
  const struct {
    std::string_view Element;
    glm::vec3 Inside, Hollow;
  } cases[] = {
      {"<torus radius='10' tube='2' axis='z'/>", {0, 10, 0}, {0, 6, 0}},
      {"<ring radius='10' inner='8' length='2' arc='180'/>", {0.1F, 0, 9}, {0, 0, 5}},
      {"<cylinder radius='10' length='2' arc='270'/>", {0.1F, 0, 5}, {0, 0, -3}},
      {"<lathe points='10 0  10 10  0 1'/>", {8, 2, 0.1F}, {0, 5, 0}},
      {"<extrude axis='z' width='2' points='0 0  3 0  3 3  2 3  2 1  1 1  1 3  0 3'/>",
       {2.5F, 2, 0},
       {1.5F, 2, 0}},
      {"<text value='O' height='15'/>", {4, 0, 0}, {0, 0, 0}},
  };
  for (const auto& [element, inside, hollow] : cases) {
    const Shape shape = Read(fmt::format("<group solid='true'>{}</group>", element)).front();
    EXPECT_TRUE(PiecesHold(shape, inside)) << element;
    EXPECT_FALSE(PiecesHold(shape, hollow)) << element;
    EXPECT_TRUE(Read(element).front().Pieces.empty()) << element;
  }
}

TEST_F(ShapeReading, ABoxCollidesAsABoxUnlessItIsSheared) {
  const Shapes shapes =
      Read(R"(<mirror solid='true'><box at='5 0 0' rot='0 30 0' scale='2' size='1 2 3'/></mirror>
                                <group solid='true' scale='3 1 1'><box rot='0 30 0' size='1'/></group>)");
  // Index 0 is the box itself, 1 its reflection and 2 the box in the group. Half of size times
  // scale gives 1 2 3.
  const OrientedBox mirrored = shapes[1].Pieces.front().Box.value();
  ExpectNear(mirrored.HalfSize, {1, 2, 3});
  ExpectNear(mirrored.Placement[3], {-5, 0, 0});
  EXPECT_FALSE(IsMirrored(mirrored.Placement));
  // Stretching along x after a turn of 30 degrees takes away the right angles, so no box can
  // describe the result.
  EXPECT_FALSE(shapes[2].Pieces.front().Box);
}

TEST_F(ShapeReading, TransformsScaleThenTurnThenMoveAndCopiesBuildOnEachOther) {
  const auto lastCenter = [&](std::string_view content) { return BoundsOf(Read(content).back()).Center(); };
  // The centre goes from (0,0,5) to (0,0,10) by the scale, to (10,0,0) by the turn about y and to
  // (11,0,0) by the move.
  ExpectNear(lastCenter("<group at='1 0 0' rot='0 90 0' scale='1 1 2'><box at='0 0 5' size='1'/></group>"),
             {11, 0, 0});
  // The turn about x comes before the one about y: (0,5,0) becomes (0,0,5), then (5,0,0).
  ExpectNear(lastCenter("<group rot='90 90 0'><box at='0 5 0' size='1'/></group>"), {5, 0, 0});
  // The second copy sits at (0,0,4). The same step applied to that doubles it to (0,0,8), turns it
  // to (8,0,0) and moves it to (8,0,4).
  ExpectNear(lastCenter("<repeat count='3' step='0 0 4' turn='0 90 0' grow='2'><box size='1'/></repeat>"),
             {8, 0, 4});
}

TEST_F(ShapeReading, ScatterIsRepeatableAndKeepsItsClearingFree) {
  constexpr auto field =
      "<scatter count='200' area='100 0 100' clear='60 80' turn='0'><rock size='2'/></scatter>";
  const Shapes first = Read(field), second = Read(field);
  ASSERT_EQ(first.size(), 200U);
  for (std::size_t index = 0; index < first.size(); ++index) {
    const glm::vec3 away = glm::abs(BoundsOf(first[index]).Center());
    // Half the area is 50 and half the clearing 30 by 40; being past one of its two sides is
    // enough to be outside.
    EXPECT_TRUE((away.x > 29.9F || away.z > 39.9F) && away.x < 50.1F && away.z < 50.1F);
    EXPECT_TRUE(first[index].Faces == second[index].Faces);
  }
  EXPECT_GT(std::abs(Volume(first[0], {0, 0, 0}) - Volume(first[1], {0, 0, 0})), 0.01);
}

TEST_F(ShapeReading, VariantsRecolourAndHideAndTheIncluderHasTheLastWord) {
  WriteData("Part.xml", R"(<model><palette body='#111' trim='#0000ff80 0.5 glow'/>
                           <box size='1' color='body'/><box except='2' size='1' color='trim'/></model>)");
  // These palettes stand before the include and still win over the one inside Part.xml.
  constexpr auto model =
      "<palette body='#f00'/><palette only='2 3' body='#00ff00'/><include file='Part.xml'/>";

  const Shapes first = Read(model);
  EXPECT_EQ(first.at(0).Surface.Color, glm::vec4(1, 0, 0, 1));
  // The factor 0.5 dims the blue but leaves the alpha of 0x80 alone.
  EXPECT_EQ(first.at(1).Surface.Color, glm::vec4(0, 0, 0.5F, 128.0F / 255));
  EXPECT_TRUE(first.at(1).Surface.Glows);
  const Shapes second = Read(model, 2);
  ASSERT_EQ(second.size(), 1U);
  EXPECT_EQ(second[0].Surface.Color, glm::vec4(0, 1, 0, 1));
  // A variant past the model's three looks like variant 1 here.
  EXPECT_EQ(Read(model, 4).at(0).Surface.Color, first[0].Surface.Color);
}

TEST_F(ShapeReading, BadInputIsRefusedWithFileLineAndReason) {
  // Some values are well formed and fail only by their effect: a tube of 2 around a radius of 1
  // reaches radius -1, growing tenfold 200 times leaves the range of a float, and the nested
  // repeats ask for 125 thousand million copies although they hold no shape.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<blob/>", "not known"},
      {"<box size='1' colour='red'/>", "no attribute"},
      {"<box size='1' color='mauve'/>", "no colour"},
      {"<box size='1' color='#12345'/>", "no colour"},
      {"<box size='1 2'/>", "one number or 3"},
      {"<box size='1 0 1'/>", "above 0"},
      {"<box size='1e30'/>", "too large"},
      {"<box size='1' scale='0'/>", "cannot be 0"},
      {"<cylinder length='1'/>", "no volume"},
      {"<sphere radius='1' sides='100000'/>", "from 3 to 64"},
      {"<torus radius='1' tube='2'/>", "below 0"},
      {"<hull points='0 0 0  1 0 0  0 1 0  1 1 0'/>", "no volume"},
      {"<extrude width='1' points='0 0  2 2  2 0  0 3'/>", "crosses itself"},
      {"<rod from='1' to='1' radius='1'/>", "no volume"},
      {"<text value='~' height='1'/>", "cannot be lettered"},
      {"<include file='../Outside.xml'/>", "no file"},
      {"<repeat count='200' grow='10'><box size='1'/></repeat>", "too far"},
      {"<repeat count='5000'><repeat count='5000'><repeat count='5000'/></repeat></repeat>", "too many"},
  };
  for (const auto& [element, reason] : cases) {
    EXPECT_THAT([&] { Read(element); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("Test.xml:2: "), HasSubstr(reason))))
        << element;
  }
  EXPECT_THAT([&] { Read("<include file='Test.xml'/>"); },
              ThrowsMessage<DataError>(HasSubstr("include itself")));
}

}  // namespace
}  // namespace host
