/*
 * Turns one level file, with its theme if it names one, into a `Level`. Gravity, origin and runway
 * are read first, because elements met later place themselves by the runway and fly by the
 * gravity. The theme's colours are in force before the level's own children are read, and the
 * theme's scenery is added afterwards with the context which that walk returns. Bounds, the check
 * of names and the cut at the floor come last, since they work on finished lists.
 */
#include "host/world/level/Level.h"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <utility>

#include "host/scene/Attributes.h"
#include "host/scene/Placements.h"
#include "host/system/Assets.h"
#include "host/world/level/LevelElements.h"
#include "host/world/level/Prefabs.h"

namespace host {
namespace {

constexpr float FloorReach = 50000;
/// Scenery is drawn this far into the floor, so that no crack shows between them.
constexpr float FloorOverlap = 2;
/// How far the default bounds lie beyond all that can be hit.
constexpr glm::vec3 BoundsMargin{900, 400, 900};

// Walks the solid pieces and not the drawn faces, so shapes that are only for show do not widen
// the bounds.
void AddSolids(const Shapes& shapes, Bounds& bounds) {
  for (const auto& shape : shapes) {
    for (const auto& piece : shape.Pieces) {
      std::ranges::for_each(piece.Points, [&](const glm::vec3& point) { bounds.Add(point); });
    }
  }
}

class LevelReader {
 public:
  explicit LevelReader(const Assets& assets) : Data(assets), Elements(assets, Result) {}

  Level Read(std::string_view name) {
    const XmlFile& file = Open("Levels", name, "level");
    Root = file.Root();
    Elements.SetRoot(Root);
    file.AllowOnly(Root, {"gravity", "origin", "heading"});
    Result.Gravity = ReadPositive(file, Root, "gravity", Result.Gravity);
    // The heading turns the level about its own zero point, and only then is the result moved to
    // the origin.
    Result.Origin = glm::translate(glm::mat4(1), ReadVector(file, Root, "origin")) *
                    RotationFromDegrees({0, file.Number(Root, "heading", 0), 0});
    ReadTrack(file);

    const auto use = Root.child("theme");
    const XmlFile* theme = use ? &Open("Levels/Themes", file.Required(use, "name"), "theme") : nullptr;
    ShapeContext context{.Solid = true};
    if (theme != nullptr) {
      for (const auto palette : theme->Root().children("palette")) {
        context.Colors.Define(*theme, palette);
      }
      Result.Sky = ReadAtmosphere(*theme, theme->Root().child("sky"), context.Colors);
    }
    context = Reader.ReadChildren(file, Root, context, Result.Scenery);
    Result.Sky = ReadAtmosphere(file, Root.child("sky"), context.Colors, Result.Sky);

    if (theme != nullptr) {
      AddTheme(file, use, *theme, context);
    }
    // The deck waits for the theme because its legs need the floor that `AddTheme` sets. With no
    // floor, or with the legs switched off, an empty height is passed.
    if (!Result.Track.Stations.empty()) {
      const bool legs = file.Flag(Root.child("runway"), "legs", true);
      Result.Deck = BuildRunway(Result.Track, {context.Colors, legs ? Result.Floor : std::nullopt,
                                               Result.Eject.From, Result.Eject.To});
    }
    ReadBounds(file);
    Elements.CheckNames();
    // For a floor at 0 the cut is at -2, so the floor's own square, which is in the same list,
    // stays whole.
    if (Result.Floor) {
      for (Shape& shape : Result.Scenery) {
        CutFacesBelow(shape, *Result.Floor - FloorOverlap);
      }
    }
    // `Result` is a member, so without the move the whole level would be copied. It also means
    // that a reader serves for one `Read`.
    return std::move(Result);
  }

 private:
  const XmlFile& Open(std::string_view folder, std::string_view name, std::string_view rootName) {
    const std::string path = fmt::format("{}/{}.xml", folder, name);
    // A name that is not plain is refused before it is looked up.
    if (!IsPlainName(name) || !Data.Exists(path)) {
      throw DataError(fmt::format("{}: there is no such {}", path, rootName));
    }
    const XmlFile& file = Reader.Open(path);
    if (file.Root().name() != rootName) {
      file.Fail(file.Root(), fmt::format("the file must hold a <{}>", rootName));
    }
    return file;
  }

  void ReadTrack(const XmlFile& file) {
    if (const auto runway = Root.child("runway")) {
      Result.Track = ReadRunway(file, runway);
    }
    const auto node = Root.child("eject");
    file.AllowOnly(node, {"from", "to", "angles"});
    const EjectZone usual;
    const glm::vec2 angles = ReadPair(file, node, "angles", {usual.MinAngle, usual.MaxAngle});
    Result.Eject = {file.Number(node, "from", usual.From), file.Number(node, "to", usual.To), angles.x,
                    angles.y};
    // Only a written <eject> is checked, not the defaults. Its end may lie past the lip, by up to
    // the 900 of the margin.
    if (node && (Result.Eject.From > Result.Eject.To || !Result.Track.At(Result.Eject.From) ||
                 Result.Eject.To > BoundsMargin.z)) {
      file.Fail(node, "the eject zone must run forwards from a place on the runway");
    }
  }

  void AddTheme(const XmlFile& file, pugi::xml_node use, const XmlFile& theme, ShapeContext context) {
    context.Solid = false;
    context = ShapeReader::Enter(file, use, context, {"name", "floor", "scenery"});
    if (file.Flag(use, "floor", true)) {
      // Only the height of the theme's place matters here; the square stays centred on x = 0 and z
      // = 0.
      const float y = context.Transform[3].y;
      const float far = FloorReach;
      Result.Floor = y;
      Result.Scenery.push_back({.Faces = {{{far, y, -far}, {-far, y, -far}, {-far, y, far}, {far, y, far}}},
                                .Surface = context.Colors.Parse("ground").value_or(Material{}),
                                .CastsShadow = false});
    }
    if (file.Flag(use, "scenery", true)) {
      Reader.ReadChildren(theme, theme.Root().child("scenery"), context, Result.Scenery);
    }
    if (!Result.Track.Stations.empty()) {
      Reader.ReadChildren(theme, theme.Root().child("trim"), context, Result.Scenery);
    }
  }

  // The target goes in first, so the box holds a point even in an empty level. A piece adds its
  // place as well as its body, since a coin or zone may have no solid shape. A written "min" or
  // "max" is taken as it stands, without the margin.
  void ReadBounds(const XmlFile& file) {
    Bounds used;
    used.Add(Result.Target);
    AddSolids(Result.Scenery, used);
    AddSolids(Result.Deck, used);
    for (const auto& piece : Result.Pieces) {
      used.Add(piece.Frame[3]);
      AddSolids(piece.Body, used);
    }
    // A floor can lower the box but not raise it: with solids down to -100 and a floor at -500,
    // the default bottom is -900.
    used.Min.y = std::min(used.Min.y, Result.Floor.value_or(used.Min.y));
    const auto node = Root.child("bounds");
    file.AllowOnly(node, {"min", "max"});
    Result.Limits = {ReadVector(file, node, "min", used.Min - BoundsMargin),
                     ReadVector(file, node, "max", used.Max + BoundsMargin)};
  }

  const Assets& Data;
  // The order of these fields matters: `Elements` keeps a reference to `Result`, and `Reader`
  // refers into `Elements`.
  Level Result;
  LevelElements Elements;
  ShapeReader& Reader = Elements.GetReader();
  pugi::xml_node Root;
};

}  // namespace

Level ReadLevel(const Assets& assets, std::string_view name) { return LevelReader(assets).Read(name); }

}  // namespace host
