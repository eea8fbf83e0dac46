/*
 * Handles the tags that go beyond plain shapes, and calls back into `Reader` for whatever is
 * nested in them. Each such tag arrives at `ReadElement`, which picks a handler; the handlers that
 * repeat their contents end in `AddCopies`, which reads the same children again for each
 * placement. Pieces, cameras, matrices and the target go straight into the shared `Level`, while
 * `Carrier` and `PrefabCopy` hold the place in the nesting. Names that pieces refer to are queued
 * and settled by `CheckNames`, so a camera or mover may be written after the piece that calls for
 * it.
 */
#include "host/world/level/LevelElements.h"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cctype>
#include <utility>

#include "host/scene/Attributes.h"
#include "host/scene/Placements.h"
#include "host/system/Assets.h"
#include "host/system/Names.h"
#include "host/world/level/PieceAttributes.h"
#include "host/world/level/Trails.h"

namespace host {
namespace {

constexpr int MaxNesting = 24;
constexpr int MaxElements = 20000;
/// Where a driver leaves the car on a throw from the lip.
constexpr glm::vec3 ThrowPoint{0, 12, -60};

}  // namespace

// The callback keeps `this`, so the object must stay where it was built.
LevelElements::LevelElements(const Assets& assets, Level& level)
    : Data(assets),
      Result(level),
      Library(assets),
      Reader(assets,
             [this](const XmlFile& file, pugi::xml_node node, const ShapeContext& outer, Shapes& out) {
               return ReadElement({file, node, outer, out});
             }) {}

void LevelElements::CheckNames() const {
  for (const auto& check : Checks) {
    check();
  }
}

bool LevelElements::ReadElement(const Element& element) {
  using Handler = void (LevelElements::*)(const Element&);
  static constexpr std::pair<std::string_view, Handler> Handlers[] = {
      {"prefab", &LevelElements::AddPrefab}, {"row", &LevelElements::AddRow},
      {"flight", &LevelElements::AddFlight}, {"along", &LevelElements::AddAlong},
      {"start", &LevelElements::AddAtStart}, {"lip", &LevelElements::AddAtLip},
      {"camera", &LevelElements::AddCamera}, {"matrix", &LevelElements::AddMatrix},
      {"target", &LevelElements::SetTarget},
  };
  // `Elements` counts over the whole level and `Nesting` only what is open now. Copies count each
  // time: a row of 100 around one coin costs 101. A prefab that holds itself is stopped here
  // before it can use up the stack.
  if (++Elements > MaxElements || ++Nesting > MaxNesting) {
    element.File.Fail(element.Node, "the level is too large, or a prefab holds itself");
  }
  const std::string_view name = element.Node.name();
  const auto* handler = std::ranges::find(Handlers, name, &std::pair<std::string_view, Handler>::first);
  // Stays true for whatever has a handler. The level's own settings pass only as the first child
  // of that name directly under the root, so a second <sky>, or one inside a prefab, is unknown.
  bool known = true;
  if (handler != std::end(Handlers)) {
    (this->*handler->second)(element);
  } else if (const auto kind = PieceKindOf(element.Node)) {
    AddPiece(element, *kind);
  } else {
    // These are read by `ReadLevel` itself, once each.
    known = element.Node == Root.child(element.Node.name()) &&
            (name == "theme" || name == "sky" || name == "runway" || name == "eject" || name == "bounds");
  }
  --Nesting;
  return known;
}

void LevelElements::AddPrefab(const Element& element) {
  const auto& [file, node, outer, out] = element;
  const XmlFile& prefab = Library.Open(file, node);
  ShapeContext context = ShapeReader::Inside(file, node, outer);
  // The children written at the place of use are read first, because the prefab is to see the
  // colours they define. Names in them still belong to the outer copy.
  context.Colors = Reader.ReadChildren(file, node, context, out).Colors.Sealed();

  // The level itself is copy 0. The first prefab becomes 1 and one nested in it 2; restoring the
  // number afterwards makes later names in the outer prefab belong to 1 again.
  const int outerCopy = std::exchange(PrefabCopy, ++PrefabCopies);
  Reader.ReadChildren(prefab, prefab.Root(), context, out);
  PrefabCopy = outerCopy;
}

void LevelElements::AddCopies(const Element& element, ShapeContext context,
                              const std::vector<glm::mat4>& placements) {
  // Every placement starts from this base, so the copies do not add up their offsets.
  const glm::mat4 base = context.Transform;
  for (const auto& placement : placements) {
    context.Transform = base * placement;
    // Gives each copy a seed of its own: from 0 they run 7, 224, 6951.
    context.Seed = context.Seed * 31 + 7;
    Reader.ReadChildren(element.File, element.Node, context, element.Out);
  }
}

void LevelElements::AddRow(const Element& element) {
  AddCopies(element, element.Enter({"from", "to", "count"}), ReadRow(element.File, element.Node));
}

void LevelElements::AddFlight(const Element& element) {
  // With a runway the flight starts 60 before the lip and 12 above the deck, otherwise at the zero
  // point of the element's own space.
  const glm::vec3 from = Result.Track.Stations.empty()
                             ? glm::vec3(0)
                             : Moved(Result.Track.Placement(ThrowPoint.z), {0, ThrowPoint.y, 0});
  AddCopies(element, element.Enter({"from", "to", "angle", "speed", "reach", "count", "span"}),
            ReadFlight(element.File, element.Node, from, Result.Gravity));
}

// Fails on a level without a runway, so callers may take the first station without a check of
// their own.
const Runway& LevelElements::Track(const Element& element) const {
  if (Result.Track.Stations.empty()) {
    element.File.Fail(element.Node, "the level has no <runway>");
  }
  return Result.Track;
}

void LevelElements::AddOnDeck(const Element& element, ShapeContext context,
                              const std::vector<float>& places) {
  const Runway& track = Track(element);
  std::vector<glm::mat4> placements;
  // Places beyond the runway are dropped. A gap drops only copies at the sides; one in the middle
  // stays, so things can hang over the gap.
  for (const float z : places) {
    const auto cut = track.At(z);
    if (cut && !element.File.Flag(element.Node, "sides")) {
      placements.push_back(track.Placement(z));
    } else if (cut && !cut->Gap) {
      // At a half width of 100 the copies stand at x = 100 and x = -100, the second with its x
      // axis flipped.
      for (const float side : {1.F, -1.F}) {
        placements.push_back(
            glm::scale(glm::translate(glm::mat4(1), {side * cut->HalfWidth, cut->Y, z}), {side, 1, 1}));
      }
    }
  }
  // The placements are already in the level's space, so the element's own transform is dropped
  // while the rest of its context is kept.
  context.Transform = glm::mat4(1);
  AddCopies(element, context, placements);
}

void LevelElements::AddAlong(const Element& element) {
  const auto& [file, node, outer, out] = element;
  const float start = Track(element).Stations.front().Z;
  const float from = std::max(file.Number(node, "from", start), start);
  const float every = std::max(ReadPositive(file, node, "every", 200), 10.F);
  std::vector<float> places;
  // Counts back from the end, so the spacing is exact there and any remainder falls at the start:
  // from -1000 to 0 in steps of 300 gives 0, -300, -600 and -900. The least step of 10 keeps the
  // list short.
  for (float z = std::min(file.Number(node, "to", 0), 0.F); z >= from; z -= every) {
    places.push_back(z);
  }
  AddOnDeck(element, element.Enter({"from", "to", "every", "sides"}), places);
}

void LevelElements::AddAtStart(const Element& element) {
  AddOnDeck(element, element.Enter({"sides"}), {Track(element).StartZ()});
}

void LevelElements::AddAtLip(const Element& element) { AddOnDeck(element, element.Enter({"sides"}), {0}); }

std::string LevelElements::Scoped(const std::string& name) const {
  // In copy 3 "door" becomes "door#3", while "Door" is shared by the whole level. The cast is
  // needed because `islower` is undefined for negative characters.
  const bool local = !name.empty() && std::islower(static_cast<unsigned char>(name.front())) != 0;
  return local ? fmt::format("{}#{}", name, PrefabCopy) : name;
}

void LevelElements::AddPiece(const Element& element, PieceKind kind) {
  const auto& [file, node, outer, out] = element;
  const ShapeContext context = EnterPiece(file, node, kind, outer);
  Piece piece = ReadPieceAttributes(file, node, kind, context.Transform);
  // Name, group and start are scoped alike, so that a piece finds a mover of its own prefab copy.
  piece.Name = Scoped(piece.Name);
  piece.Reacts.Group = Scoped(piece.Reacts.Group);
  piece.Reacts.Starts = Scoped(piece.Reacts.Starts);
  piece.Carrier = Carrier;
  const bool weightless = kind == PieceKind::Zone || kind == PieceKind::Coin;
  if (!weightless && Carrier && Result.Pieces[*Carrier].Kind == PieceKind::Prop) {
    file.Fail(node, "a prop carries only zones and coins");
  }
  // Must come before the piece is moved into the list, which would empty its strings.
  CheckNamesLater(file, node, piece.Reacts);

  // The piece takes its slot before its children are read, so a carrier precedes what it carries.
  // It is kept by index because nested pieces can make the vector grow and move.
  const std::size_t index = Result.Pieces.size();
  Result.Pieces.push_back(std::move(piece));
  const bool carries = kind == PieceKind::Mover || kind == PieceKind::Prop;
  // Pieces inside a fixed piece or a zone ride on whatever carries that one; only movers and props
  // become carriers themselves.
  const auto outerCarrier = std::exchange(Carrier, carries ? index : Carrier);
  Shapes body;
  Reader.ReadChildren(file, node, context, body);
  Carrier = outerCarrier;

  // An empty body passes `all_of`, so a prop with no shapes at all is refused too.
  if (kind == PieceKind::Prop &&
      std::ranges::all_of(body, [](const Shape& it) { return it.Pieces.empty(); })) {
    file.Fail(node, "a <prop> needs a solid shape");
  }
  Result.Pieces[index].Body = std::move(body);
}

void LevelElements::CheckNamesLater(const XmlFile& file, pugi::xml_node node, const Reaction& reaction) {
  // Sounds come from the assets and can be checked at once, unlike the names below.
  if (!reaction.Sound.empty() && Data.List(reaction.Sound).empty()) {
    file.Fail(node, fmt::format("there is no sound \"{}\"", reaction.Sound));
  }
  if (!reaction.Camera.empty()) {
    // The name is copied, but the file is held by reference and must stay open until `CheckNames`
    // has run.
    Checks.emplace_back([this, &file, node, camera = reaction.Camera] {
      if (!Result.Cameras.contains(Folded(camera))) {
        file.Fail(node, fmt::format("there is no camera \"{}\"", camera));
      }
    });
  }
  if (!reaction.Starts.empty()) {
    // The search uses the scoped name, while the message shows the name as it was written.
    Checks.emplace_back([this, &file, node, mover = reaction.Starts] {
      if (std::ranges::find(Result.Pieces, mover, &Piece::Name) == Result.Pieces.end()) {
        file.Fail(node, fmt::format("there is no mover \"{}\"", node.attribute("start").value()));
      }
    });
  }
}

void LevelElements::AddCamera(const Element& element) {
  const auto& [file, node, outer, out] = element;
  file.AllowOnly(node, {"name", "at", "look", "fov", "relative", "release", "glide", "hold"});
  LevelCamera camera;
  camera.Relative = file.Flag(node, "relative");
  // A relative camera is an offset from the player, so the place where it is written must not move
  // it.
  const glm::mat4 space = camera.Relative ? glm::mat4(1) : outer.Transform;
  camera.Position = Moved(space, ReadVector(file, node, "at"));
  if (node.attribute("look")) {
    camera.Look = Moved(space, ReadVector(file, node, "look"));
  }
  camera.FieldOfView = std::clamp(file.Number(node, "fov", camera.FieldOfView), 5.F, 110.F);
  camera.Releases = file.Flag(node, "release");
  camera.Glide = file.Number(node, "glide", camera.Glide);
  camera.Hold = file.Number(node, "hold", camera.Hold);
  // A later camera whose name folds to the same text replaces the earlier one.
  Result.Cameras[Folded(file.Required(node, "name"))] = camera;
}

void LevelElements::AddMatrix(const Element& element) {
  Result.Matrices[Folded(element.File.Required(element.Node, "name"))] =
      Unscaled(element.Enter({"name"}).Transform);
}

void LevelElements::SetTarget(const Element& element) {
  const glm::mat4 place = element.Enter({"radius"}).Transform;
  Result.Target = place[3];
  // The radius grows with the scale of the y axis: 200 under a scale of 1.5 becomes 300.
  Result.TargetRadius = ReadPositive(element.File, element.Node, "radius", 200) * glm::length(place[1]);
}

}  // namespace host
