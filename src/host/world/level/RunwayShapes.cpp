/*
 * Builds the runway's visible shapes, and the collision pieces of its deck and upright legs.
 * Builder walks the stretches between neighbouring stations and appends deck, rails, centre line
 * and legs to one list, then adds the start line and the arrows. Solid parts go through AddBeam,
 * which joins two four-cornered profiles into a closed box. Markings go through AddPaint, which
 * takes its heights from Runway::At.
 */
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "host/scene/Palette.h"
#include "host/world/level/Runway.h"

namespace host {
namespace {

using Station = Runway::Station;
/// Counter-clockwise seen from behind the car.
using Profile = std::array<glm::vec3, 4>;

constexpr float DeckThickness = 12;
constexpr float RailWidth = 7;
constexpr float RailHeight = 7;
// Keeps the paint off the plane of the deck, where the two would flicker.
constexpr float PaintLift = 0.25F;
constexpr float LegWidth = 9;
constexpr std::size_t StationsPerLeg = 4;
constexpr float StoreyHeight = 110;
constexpr float ArrowSpacing = 60;

/// An upright rectangle across the runway; `left` is the larger x.
Profile Cut(float left, float right, float bottom, float top, float z) {
  // Seen along +z with y up, the larger x is on the left. AddBeam relies on this corner order to
  // turn its faces outwards.
  return {{{left, bottom, z}, {right, bottom, z}, {right, top, z}, {left, top, z}}};
}

class Builder {
 public:
  Builder(const Runway& runway, const RunwayLook& look) : Track(runway), Look(look) {}

  Shapes Build() {
    const auto& stations = Track.Stations;
    for (std::size_t index = 0; index + 1 < stations.size(); ++index) {
      if (!stations[index].Gap) {
        AddStretch(stations[index], stations[index + 1], index % 2 == 0);
        // Counted back from the last stretch: with 11 stations, the stretches 9, 5 and 1 get legs,
        // unless they are gaps.
        if ((stations.size() - 2 - index) % StationsPerLeg == 0) {
          AddLegs(stations[index]);
        }
      }
    }
    AddLegs(stations.front());
    AddStartLine();
    // Laid backwards from the far end, the first one a full spacing short of it: from -200 to 0
    // they stand at -60, -120 and -180.
    for (float z = Look.ArrowsTo - ArrowSpacing; z >= Look.ArrowsFrom; z -= ArrowSpacing) {
      AddArrow(z);
    }
    // Out is a member, so it would be copied without the move. The builder is spent afterwards.
    return std::move(Out);
  }

 private:
  Material Color(std::string_view name, std::string_view fallback) const {
    // The fallback is parsed even when the name is found, so it must be a valid colour in any
    // case.
    return Look.Colors.Parse(name).value_or(*Look.Colors.Parse(fallback));
  }

  void AddBeam(const Profile& near, const Profile& far, const Material& surface, bool solid) {
    Shape beam{.Surface = surface, .Solid = solid};
    // The far profile is reversed so that its face looks away from the near one. The four sides
    // then join matching edges, wound to face outwards.
    beam.Faces = {{near.begin(), near.end()}, {far.rbegin(), far.rend()}};
    for (std::size_t corner = 0; corner < near.size(); ++corner) {
      const std::size_t next = (corner + 1) % near.size();
      beam.Faces.push_back({near[corner], far[corner], far[next], near[next]});
    }
    if (solid) {
      // The collision piece is just the eight corners, taken as one convex body.
      Polygon corners(near.begin(), near.end());
      corners.insert(corners.end(), far.begin(), far.end());
      beam.Pieces.push_back({.Points = std::move(corners)});
    }
    Out.push_back(std::move(beam));
  }

  /// Paints the polygon with these x and z on the deck.
  void AddPaint(std::initializer_list<std::pair<float, float>> corners, const Material& surface) {
    Polygon face;
    for (const auto& [x, z] : corners) {
      const auto cut = Track.At(z);
      // One corner off the runway or over a gap drops the whole polygon. Only corners are looked
      // up, and one that lies on an inner station takes the flags of the stretch beginning there.
      if (!cut || cut->Gap) {
        return;
      }
      face.emplace_back(x, cut->Y + PaintLift, z);
    }
    Out.push_back({.Faces = {std::move(face)}, .Surface = surface, .CastsShadow = false});
  }

  void AddPatch(float left, float right, float near, float far, const Material& surface) {
    // Going left, right and then ahead winds the patch counter-clockwise from above, so it faces
    // up.
    AddPaint({{left, near}, {right, near}, {right, far}, {left, far}}, surface);
  }

  void AddStretch(const Station& from, const Station& to, bool even) {
    const auto deck = [](const Station& at) {
      return Cut(at.HalfWidth, -at.HalfWidth, at.Y - DeckThickness, at.Y, at.Z);
    };
    Material road = Color("road", "#4a4e5a");
    road.Color *= even ? glm::vec4(1) : glm::vec4(0.95F, 0.95F, 0.95F, 1);
    AddBeam(deck(from), deck(to), road, true);

    for (const float side : {-1.F, 1.F}) {
      const auto rail = [&](const Station& at) {
        const float middle = side * (at.HalfWidth + RailWidth / 2);
        // Both ends use the flag of the station where the stretch begins, as that of the other end
        // belongs to the next stretch. Without rails, the strip stays but is level with the deck.
        // On a deck 140 wide it reaches from 70 to 77 on either side.
        const float top = at.Y + (from.Rails ? RailHeight : 0);
        return Cut(middle + RailWidth / 2, middle - RailWidth / 2, at.Y - DeckThickness, top, at.Z);
      };
      AddBeam(rail(from), rail(to), even ? Color("kerb", "#e8452c") : Color("kerb2", "#f6f1e4"), false);
    }
    // A dash on every other stretch, beyond the waiting car and short of the arrows.
    if (even && from.Z > Track.StartZ() && to.Z < Look.ArrowsFrom) {
      AddPatch(1.5F, -1.5F, from.Z, to.Z, Color("roadline", "#f6f1e4"));
    }
  }

  void AddLegs(const Station& at) {
    const float top = at.Y - DeckThickness;
    if (!Look.Floor || top <= *Look.Floor) {
      return;
    }
    const Material steel = Color("legs", "#d9822b");
    // Takes a profile facing the car and draws it out along z by the width of a leg.
    const auto addBar = [&](Profile near, bool solid) {
      Profile far = near;
      for (auto& corner : far) {
        corner.z += LegWidth;
      }
      AddBeam(near, far, steel, solid);
    };
    const float reach = at.HalfWidth - LegWidth;
    addBar(Cut(at.HalfWidth, reach, *Look.Floor, top, at.Z), true);
    addBar(Cut(-reach, -at.HalfWidth, *Look.Floor, top, at.Z), true);

    // One brace for about each 110 of height: 300 gives round(2.73) = 3. Below 55 there are none,
    // and the loop with its division is skipped.
    const float storeys = std::min(std::round((top - *Look.Floor) / StoreyHeight), 12.F);
    for (float storey = 0; storey < storeys; ++storey) {
      float left = std::lerp(*Look.Floor, top - LegWidth, storey / storeys);
      float right = std::lerp(*Look.Floor, top - LegWidth, (storey + 1) / storeys);
      if (static_cast<int>(storey) % 2 == 1) {
        // Swapping the ends of each odd brace makes a zigzag, in which a brace starts on the side
        // and at the height where the one below ended.
        std::swap(left, right);
      }
      addBar({{{reach, left, at.Z},
               {-reach, right, at.Z},
               {-reach, right + LegWidth, at.Z},
               {reach, left + LegWidth, at.Z}}},
             false);
    }
  }

  void AddStartLine() {
    constexpr int columns = 14;
    constexpr float aheadOfCar = 40;
    const float half = Track.Stations.front().HalfWidth;
    const float square = 2 * half / columns;
    for (int column = 0; column < columns; ++column) {
      const float left = half - static_cast<float>(column) * square;
      // Odd columns sit one square further on, which gives a chequered band two squares deep. A
      // deck 140 wide has squares of 10.
      const float near = Track.StartZ() + aheadOfCar + static_cast<float>(column % 2) * square;
      AddPatch(left, left - square, near, near + square, Color("roadline", "#f6f1e4"));
    }
  }

  void AddArrow(float z) {
    constexpr float depth = 22;
    constexpr float stroke = 16;
    const auto cut = Track.At(z);
    // Without a cut the wing's width is of no account, since AddPaint then refuses the corners at
    // this z.
    const float wing = cut ? cut->HalfWidth * 0.6F : 0;
    const Material paint = Color("arrow", "#ffc21a");
    // The two halves meet at x = 0, ahead of their outer ends, so the arrow points towards the
    // lip.
    AddPaint({{wing, z}, {0, z + depth}, {0, z + depth + stroke}, {wing, z + stroke}}, paint);
    AddPaint({{0, z + depth}, {-wing, z}, {-wing, z + stroke}, {0, z + depth + stroke}}, paint);
  }

  const Runway& Track;
  const RunwayLook& Look;
  Shapes Out;
};

}  // namespace

Shapes BuildRunway(const Runway& runway, const RunwayLook& look) { return Builder(runway, look).Build(); }

}  // namespace host
