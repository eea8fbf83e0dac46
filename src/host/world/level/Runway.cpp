/*
 * Reads a runway's XML into a row of cuts and answers questions about the deck between them.
 * ReadRunway lays the cuts from the start towards +z, then shifts them so that the last one lies
 * at z = 0 and at the wanted height. At and Placement find the stretch around a z through
 * StretchAt, which needs two or more stations with rising z; ReadRunway provides both.
 */
#include "host/world/level/Runway.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "host/scene/Attributes.h"
#include "host/system/Xml.h"

namespace host {
namespace {

constexpr float StationSpacing = 40;
constexpr float RoomBehindStart = 130;
constexpr float MinLength = 300;
constexpr float MaxLength = 20000;
constexpr float MinWidth = 50;
constexpr float MaxPitch = 50;

/// The index of the stretch that holds `z`, or of the nearest.
std::size_t StretchAt(const std::vector<Runway::Station>& stations, float z) {
  // The search finds the first station beyond z, and the stretch begins one before it. The clamp
  // keeps the far end in the last stretch: with stations at 0, 40 and 80, z = 80 gives 3, clamped
  // to 2, hence index 1.
  const auto next = std::ranges::upper_bound(stations, z, {}, &Runway::Station::Z);
  return static_cast<std::size_t>(std::clamp(next - stations.begin(), 1L, std::ssize(stations) - 1) - 1);
}

float ReadWidth(const XmlFile& file, pugi::xml_node node, float absent) {
  const float width = file.Number(node, "width", absent);
  if (width < MinWidth) {
    file.Fail(node, "a runway is at least 50 wide");
  }
  return width;
}

}  // namespace

std::optional<Runway::Station> Runway::At(float z) const {
  if (Stations.empty() || z < Stations.front().Z || z > Stations.back().Z) {
    return std::nullopt;
  }
  const std::size_t index = StretchAt(Stations, z);
  Station cut = Stations[index];
  const Station& next = Stations[index + 1];
  const float share = (z - cut.Z) / (next.Z - cut.Z);
  // Comes after the share, which still needs the station's own z. Rails and Gap stay as copied,
  // since they hold for the whole stretch.
  cut.Z = z;
  cut.Y = std::lerp(cut.Y, next.Y, share);
  cut.HalfWidth = std::lerp(cut.HalfWidth, next.HalfWidth, share);
  return cut;
}

glm::mat4 Runway::Placement(float z) const {
  const Station cut = *At(std::clamp(z, Stations.front().Z, Stations.back().Z));
  const std::size_t index = StretchAt(Stations, cut.Z);
  const Station& from = Stations[index];
  const Station& to = Stations[index + 1];
  // A positive turn about x dips +z, so a rising deck needs the negative angle.
  return glm::rotate(glm::translate(glm::mat4(1), {0, cut.Y, cut.Z}),
                     -std::atan2(to.Y - from.Y, to.Z - from.Z), {1, 0, 0});
}

float Runway::StartZ() const { return Stations.front().Z + RoomBehindStart; }

Runway ReadRunway(const XmlFile& file, pugi::xml_node node) {
  file.AllowOnly(node, {"height", "width", "legs"});
  float width = ReadWidth(file, node, 140);
  float pitch = 0;
  Runway runway;
  auto& stations = runway.Stations;
  // A level lead-in from -130 to 0 comes before the sections, so there are two stations even
  // without any.
  stations = {{.Z = -RoomBehindStart, .HalfWidth = width / 2}, {.HalfWidth = width / 2}};

  for (const auto section : node.children()) {
    if (std::string_view(section.name()) != "section") {
      file.Fail(section, "a <runway> holds only <section>s");
    }
    file.AllowOnly(section, {"length", "pitch", "width", "rails", "gap"});
    const float length = ReadPositive(file, section, "length", 400);
    const float endPitch = file.Number(section, "pitch", pitch);
    const float endWidth = ReadWidth(file, section, width);
    if (std::abs(endPitch) > MaxPitch || length < 1 || stations.back().Z + length > MaxLength) {
      file.Fail(section, "the section is too steep or too short, or the runway too long");
    }
    // A length of 100 gives ceil(2.5) = 3 stretches of 33.3 each. Length is measured along z, not
    // along the slope.
    const float steps = std::ceil(length / StationSpacing);
    for (float step = 1; step <= steps; ++step) {
      // The flags belong to the station where the stretch begins, so they are set before the next
      // one is added.
      stations.back().Rails = file.Flag(section, "rails", true);
      stations.back().Gap = file.Flag(section, "gap");
      // The pitch eases over the section: from 0 to 30 in three steps it is 10, 20 and 30.
      const float slope = std::tan(glm::radians(std::lerp(pitch, endPitch, step / steps)));
      stations.push_back({.Z = stations.back().Z + length / steps,
                          .Y = stations.back().Y + slope * length / steps,
                          .HalfWidth = std::lerp(width, endWidth, step / steps) / 2});
    }
    pitch = endPitch;
    width = endWidth;
  }
  // Still measured from z = 0, so the lead-in does not count towards the length.
  if (stations.back().Z < MinLength) {
    file.Fail(node, "a runway is at least 300 long");
  }

  // A copy, because the loop below moves the last station too.
  const Runway::Station lip = stations.back();
  const float height = file.Number(node, "height", 150);
  for (auto& station : stations) {
    station.Z -= lip.Z;
    station.Y += height - lip.Y;
  }
  return runway;
}

}  // namespace host
