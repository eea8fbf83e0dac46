/*
 * Reads an effect as a list of bursts, each checked as it is read. Defaults come from a plain
 * Burst, so most of them are set in the struct and not here. A single number given for a range
 * fills both ends: a life of "2" means exactly 2.
 */
#include "host/scene/Effect.h"

#include "host/scene/Attributes.h"
#include "host/scene/Palette.h"
#include "host/system/Xml.h"

namespace host {
namespace {

constexpr int MostInBurst = 200;
constexpr std::size_t MostBursts = 16;

Burst ReadBurst(const XmlFile& file, pugi::xml_node node) {
  file.AllowOnly(node, {"count", "form", "at", "area", "spread", "speed", "life", "radius", "color", "to",
                        "gravity", "drag", "spin"});
  const Palette colors;
  const Burst plain;
  // Read ahead of the rest because it supplies three fields: the colour, the glow and the fallback
  // for the end colour.
  const Material first = colors.Read(file, node, "color", {.Color = plain.Color});
  const Burst burst{
      .Count = ReadCount(file, node, "count", plain.Count, 1, MostInBurst),
      .Form = static_cast<SpriteForm>(ReadChoice(file, node, "form", {"puff", "chip", "star", "ring"})),
      .Glows = first.Glows,
      .Offset = ReadVector(file, node, "at"),
      .Area = ReadVector(file, node, "area"),
      .Spread = ReadPair(file, node, "spread", plain.Spread),
      .Speed = ReadPair(file, node, "speed"),
      .Life = ReadPair(file, node, "life", plain.Life),
      .Radius = ReadPair(file, node, "radius", plain.Radius),
      .Color = first.Color,
      .EndColor = colors.Read(file, node, "to", first).Color,
      .Gravity = ReadBetween(file, node, "gravity", 0, -FarthestReach, FarthestReach),
      .Drag = ReadBetween(file, node, "drag", 0, 0, FarthestReach),
      .Spin = ReadBetween(file, node, "spin", 0, 0, FarthestReach),
  };
  // Checks both ends, since each may be picked. A missing "life" passes with its default.
  if (burst.Life.x <= 0 || burst.Life.y <= 0) {
    file.Fail(node, "\"life\" must be above 0");
  }
  return burst;
}

}  // namespace

Effect ReadEffect(const XmlFile& file) {
  Effect effect;
  for (const auto node : file.Root().children()) {
    // The size is tested before the next burst is added, so the 17th fails. The message repeats
    // the limit as text.
    if (std::string_view(node.name()) != "burst" || effect.Bursts.size() == MostBursts) {
      file.Fail(node, "an effect holds only <burst>, and 16 at most");
    }
    effect.Bursts.push_back(ReadBurst(file, node));
  }
  return effect;
}

}  // namespace host
