#include "host/world/level/Level.h"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cctype>
#include <utility>

#include "host/scene/Attributes.h"
#include "host/scene/ShapeReader.h"
#include "host/system/Assets.h"
#include "host/system/Names.h"
#include "host/world/Placements.h"
#include "host/world/level/PieceAttributes.h"
#include "host/world/level/Prefabs.h"
#include "host/world/level/Trails.h"

namespace host {
namespace {

constexpr int MaxNesting = 24;
constexpr int MaxElements = 20000;
constexpr float FloorReach = 50000;
/// How far the default bounds lie beyond all that can be hit.
constexpr glm::vec3 BoundsMargin{900, 400, 900};
/// Where a driver leaves the car on a throw from the lip.
constexpr glm::vec3 ThrowPoint{0, 12, -60};

void AddSolids(const Shapes& shapes, Bounds& bounds) {
  for (const auto& shape : shapes) {
    for (const auto& piece : shape.Pieces) {
      std::ranges::for_each(piece.Points, [&](const glm::vec3& point) { bounds.Add(point); });
    }
  }
}

class LevelReader {
 public:
  explicit LevelReader(const Assets& assets)
      : Data(assets),
        Library(assets),
        Reader(assets,
               [this](const XmlFile& file, pugi::xml_node node, const ShapeContext& outer, Shapes& out) {
                 return ReadElement({file, node, outer, out});
               }) {}

  Level Read(std::string_view name) {
    const XmlFile& file = Open("Levels", name, "level");
    Root = file.Root();
    file.AllowOnly(Root, {"gravity", "origin", "heading"});
    Result.Gravity = ReadPositive(file, Root, "gravity", Result.Gravity);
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
    if (!Result.Track.Stations.empty()) {
      const bool legs = file.Flag(Root.child("runway"), "legs", true);
      Result.Deck = BuildRunway(Result.Track, {context.Colors, legs ? Result.Floor : std::nullopt,
                                               Result.Eject.From, Result.Eject.To});
    }
    ReadBounds(file);
    for (const auto& check : Checks) {
      check();
    }
    return std::move(Result);
  }

 private:
  struct Element {
    const XmlFile& File;
    pugi::xml_node Node;
    const ShapeContext& Outer;
    Shapes& Out;

    [[nodiscard]] ShapeContext Enter(std::initializer_list<std::string_view> own = {}) const {
      return ShapeReader::Enter(File, Node, Outer, own);
    }
  };

  const XmlFile& Open(std::string_view folder, std::string_view name, std::string_view rootName) {
    const std::string path = fmt::format("{}/{}.xml", folder, name);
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
    if (node && (Result.Eject.From > Result.Eject.To || !Result.Track.At(Result.Eject.From) ||
                 Result.Eject.To > BoundsMargin.z)) {
      file.Fail(node, "the eject zone must run forwards from a place on the runway");
    }
  }

  void AddTheme(const XmlFile& file, pugi::xml_node use, const XmlFile& theme, ShapeContext context) {
    context.Solid = false;
    context = ShapeReader::Enter(file, use, context, {"name", "floor", "scenery"});
    if (file.Flag(use, "floor", true)) {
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

  void ReadBounds(const XmlFile& file) {
    Bounds used;
    used.Add(Result.Target);
    AddSolids(Result.Scenery, used);
    AddSolids(Result.Deck, used);
    for (const auto& piece : Result.Pieces) {
      used.Add(piece.Frame[3]);
      AddSolids(piece.Body, used);
    }
    used.Min.y = std::min(used.Min.y, Result.Floor.value_or(used.Min.y));
    const auto node = Root.child("bounds");
    file.AllowOnly(node, {"min", "max"});
    Result.Limits = {ReadVector(file, node, "min", used.Min - BoundsMargin),
                     ReadVector(file, node, "max", used.Max + BoundsMargin)};
  }

  bool ReadElement(const Element& element) {
    using Handler = void (LevelReader::*)(const Element&);
    static constexpr std::pair<std::string_view, Handler> Handlers[] = {
        {"prefab", &LevelReader::AddPrefab}, {"row", &LevelReader::AddRow},
        {"flight", &LevelReader::AddFlight}, {"along", &LevelReader::AddAlong},
        {"start", &LevelReader::AddAtStart}, {"lip", &LevelReader::AddAtLip},
        {"camera", &LevelReader::AddCamera}, {"matrix", &LevelReader::AddMatrix},
        {"target", &LevelReader::SetTarget},
    };
    if (++Elements > MaxElements || ++Nesting > MaxNesting) {
      element.File.Fail(element.Node, "the level is too large, or a prefab holds itself");
    }
    const std::string_view name = element.Node.name();
    const auto* handler = std::ranges::find(Handlers, name, &std::pair<std::string_view, Handler>::first);
    bool known = true;
    if (handler != std::end(Handlers)) {
      (this->*handler->second)(element);
    } else if (const auto kind = PieceKindOf(element.Node)) {
      AddPiece(element, *kind);
    } else {
      // These are read by themselves, once each.
      known = element.Node == Root.child(element.Node.name()) &&
              (name == "theme" || name == "sky" || name == "runway" || name == "eject" || name == "bounds");
    }
    --Nesting;
    return known;
  }

  void AddPrefab(const Element& element) {
    const auto& [file, node, outer, out] = element;
    const XmlFile& prefab = Library.Open(file, node);
    ShapeContext context = outer;
    context.Transform *= ReadPlacement(file, node);
    context.Surface = outer.Colors.Read(file, node, "color", outer.Surface);
    context.Solid = file.Flag(node, "solid", outer.Solid);
    context.CastsShadow = file.Flag(node, "shadow", outer.CastsShadow);
    context.Colors = Reader.ReadChildren(file, node, context, out).Colors.Sealed();

    const int outerCopy = std::exchange(PrefabCopy, ++PrefabCopies);
    Reader.ReadChildren(prefab, prefab.Root(), context, out);
    PrefabCopy = outerCopy;
  }

  void AddCopies(const Element& element, ShapeContext context, const std::vector<glm::mat4>& placements) {
    const glm::mat4 base = context.Transform;
    for (const auto& placement : placements) {
      context.Transform = base * placement;
      context.Seed = context.Seed * 31 + 7;
      Reader.ReadChildren(element.File, element.Node, context, element.Out);
    }
  }

  void AddRow(const Element& element) {
    AddCopies(element, element.Enter({"from", "to", "count"}), ReadRow(element.File, element.Node));
  }

  void AddFlight(const Element& element) {
    const glm::vec3 from = Result.Track.Stations.empty()
                               ? glm::vec3(0)
                               : Moved(Result.Track.Placement(ThrowPoint.z), {0, ThrowPoint.y, 0});
    AddCopies(element, element.Enter({"from", "to", "angle", "speed", "reach", "count", "span"}),
              ReadFlight(element.File, element.Node, from, Result.Gravity));
  }

  const Runway& Track(const Element& element) const {
    if (Result.Track.Stations.empty()) {
      element.File.Fail(element.Node, "the level has no <runway>");
    }
    return Result.Track;
  }

  /// With "sides", the copies stand on both edges of the deck, the right one mirrored.
  void AddOnDeck(const Element& element, ShapeContext context, const std::vector<float>& places) {
    const Runway& track = Track(element);
    std::vector<glm::mat4> placements;
    for (const float z : places) {
      const auto cut = track.At(z);
      if (cut && !element.File.Flag(element.Node, "sides")) {
        placements.push_back(track.Placement(z));
      } else if (cut && !cut->Gap) {
        for (const float side : {1.F, -1.F}) {
          placements.push_back(
              glm::scale(glm::translate(glm::mat4(1), {side * cut->HalfWidth, cut->Y, z}), {side, 1, 1}));
        }
      }
    }
    context.Transform = glm::mat4(1);
    AddCopies(element, context, placements);
  }

  void AddAlong(const Element& element) {
    const auto& [file, node, outer, out] = element;
    const float start = Track(element).Stations.front().Z;
    const float from = std::max(file.Number(node, "from", start), start);
    const float every = std::max(ReadPositive(file, node, "every", 200), 10.F);
    std::vector<float> places;
    for (float z = std::min(file.Number(node, "to", 0), 0.F); z >= from; z -= every) {
      places.push_back(z);
    }
    AddOnDeck(element, element.Enter({"from", "to", "every", "sides"}), places);
  }

  void AddAtStart(const Element& element) {
    AddOnDeck(element, element.Enter({"sides"}), {Track(element).StartZ()});
  }

  void AddAtLip(const Element& element) { AddOnDeck(element, element.Enter({"sides"}), {0}); }

  /// A name that begins with a small letter belongs to one copy of the prefab that it is written in.
  [[nodiscard]] std::string Scoped(const std::string& name) const {
    const bool local = !name.empty() && std::islower(static_cast<unsigned char>(name.front())) != 0;
    return local ? fmt::format("{}#{}", name, PrefabCopy) : name;
  }

  void AddPiece(const Element& element, PieceKind kind) {
    const auto& [file, node, outer, out] = element;
    const ShapeContext context = EnterPiece(file, node, kind, outer);
    Piece piece = ReadPieceAttributes(file, node, kind, context.Transform);
    piece.Name = Scoped(piece.Name);
    piece.Reacts.Group = Scoped(piece.Reacts.Group);
    piece.Reacts.Starts = Scoped(piece.Reacts.Starts);
    piece.Carrier = Carrier;
    const bool weightless = kind == PieceKind::Zone || kind == PieceKind::Coin;
    if (!weightless && Carrier && Result.Pieces[*Carrier].Kind == PieceKind::Prop) {
      file.Fail(node, "a prop carries only zones and coins");
    }
    CheckNamesLater(file, node, piece.Reacts);

    const std::size_t index = Result.Pieces.size();
    Result.Pieces.push_back(std::move(piece));
    const bool carries = kind == PieceKind::Mover || kind == PieceKind::Prop;
    const auto outerCarrier = std::exchange(Carrier, carries ? index : Carrier);
    Shapes body;
    Reader.ReadChildren(file, node, context, body);
    Carrier = outerCarrier;

    if (kind == PieceKind::Prop &&
        std::ranges::all_of(body, [](const Shape& it) { return it.Pieces.empty(); })) {
      file.Fail(node, "a <prop> needs a solid shape");
    }
    Result.Pieces[index].Body = std::move(body);
  }

  void CheckNamesLater(const XmlFile& file, pugi::xml_node node, const Reaction& reaction) {
    if (!reaction.Sound.empty() && Data.List(reaction.Sound).empty()) {
      file.Fail(node, fmt::format("there is no sound \"{}\"", reaction.Sound));
    }
    if (!reaction.Camera.empty()) {
      Checks.emplace_back([this, &file, node, camera = reaction.Camera] {
        if (!Result.Cameras.contains(Folded(camera))) {
          file.Fail(node, fmt::format("there is no camera \"{}\"", camera));
        }
      });
    }
    if (!reaction.Starts.empty()) {
      Checks.emplace_back([this, &file, node, mover = reaction.Starts] {
        if (std::ranges::find(Result.Pieces, mover, &Piece::Name) == Result.Pieces.end()) {
          file.Fail(node, fmt::format("there is no mover \"{}\"", node.attribute("start").value()));
        }
      });
    }
  }

  void AddCamera(const Element& element) {
    const auto& [file, node, outer, out] = element;
    file.AllowOnly(node, {"name", "at", "look", "fov", "relative", "release", "glide", "hold"});
    LevelCamera camera;
    camera.Relative = file.Flag(node, "relative");
    const glm::mat4 space = camera.Relative ? glm::mat4(1) : outer.Transform;
    camera.Position = Moved(space, ReadVector(file, node, "at"));
    if (node.attribute("look")) {
      camera.Look = Moved(space, ReadVector(file, node, "look"));
    }
    camera.FieldOfView = std::clamp(file.Number(node, "fov", camera.FieldOfView), 5.F, 110.F);
    camera.Releases = file.Flag(node, "release");
    camera.Glide = file.Number(node, "glide", camera.Glide);
    camera.Hold = file.Number(node, "hold", camera.Hold);
    Result.Cameras[Folded(file.Required(node, "name"))] = camera;
  }

  void AddMatrix(const Element& element) {
    Result.Matrices[Folded(element.File.Required(element.Node, "name"))] =
        Unscaled(element.Enter({"name"}).Transform);
  }

  void SetTarget(const Element& element) {
    const glm::mat4 place = element.Enter({"radius"}).Transform;
    Result.Target = place[3];
    Result.TargetRadius = ReadPositive(element.File, element.Node, "radius", 200) * glm::length(place[1]);
  }

  const Assets& Data;
  Prefabs Library;
  ShapeReader Reader;
  Level Result;
  pugi::xml_node Root;
  std::vector<std::function<void()>> Checks;
  std::optional<std::size_t> Carrier;
  int PrefabCopy = 0;
  int PrefabCopies = 0;
  int Elements = 0;
  int Nesting = 0;
};

}  // namespace

Level ReadLevel(const Assets& assets, std::string_view name) { return LevelReader(assets).Read(name); }

}  // namespace host
