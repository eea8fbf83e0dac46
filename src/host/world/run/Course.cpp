/*
 * Builds the standing parts of a level as bodies and meshes, and passes each tick on to its pieces
 * and to the game's own objects. The solids are made once and never touched again, while the
 * pieces are started, advanced and drawn in list order. Introduce has to come before coins can be
 * reset or updated, because it gives them the State that the game's calls work on.
 */
#include "host/world/run/Course.h"

#include "host/scene/Scene.h"
#include "host/world/level/Level.h"
#include "platform/EntryPoints.h"

namespace host {
namespace {

// A coin is live from when it has a State until it is gone. Callers dereference State on the
// strength of this check.
bool IsLiveCoin(const CoursePiece& piece) {
  return piece.Plan.Kind == PieceKind::Coin && piece.State && !piece.IsGone();
}

}  // namespace

Course::Course(const Level& level, Simulation& simulation, const StageServices& services)
    : Game(services.EntryPoints), Scenery(BuildMesh(level.Scenery)), Deck(BuildMesh(level.Deck)) {
  if (level.Floor) {
    Solids.push_back(std::make_unique<Body>(simulation, Collider::Floor(*level.Floor), BodyTag{}, Feel{}));
  }
  Solids.push_back(
      std::make_unique<Body>(simulation, Collider::Road(level.Track), BodyTag{Role::Road}, Feel{0.1F, 0}));
  AddSolids(level.Deck, Role::Deck, simulation);
  AddSolids(level.Scenery, Role::Scenery, simulation);
  for (const Piece& piece : level.Pieces) {
    // A carrier must come before its riders in the level's list, since only the pieces built so
    // far can be looked up here.
    const CoursePiece* carrier = piece.Carrier ? Parts[*piece.Carrier].get() : nullptr;
    Parts.push_back(std::make_shared<CoursePiece>(level, Parts.size(), carrier, simulation, services.Models));
  }
}

void Course::AddSolids(const Shapes& shapes, Role role, Simulation& simulation) {
  for (const Shape& shape : shapes) {
    for (const ConvexPiece& piece : shape.Pieces) {
      Solids.push_back(std::make_unique<Body>(simulation, Collider::Of(piece), BodyTag{role}, Feel{}));
    }
  }
}

void Course::Introduce() {
  for (const auto& piece : Parts) {
    if (piece->Plan.Kind == PieceKind::Coin) {
      piece->State = Game.Objects->InitCoin(piece);
    } else if (piece->Plan.Reacts.ScoreType == score_type::BowlingPin) {
      piece->State = Game.Objects->InitBowlingpin(piece);
    }
    // This stands apart from the choice above, as a mover may also be a bowling pin and then needs
    // both calls.
    if (piece->Plan.Kind == PieceKind::Mover && !piece->Plan.Waits) {
      Game.Run->InitWorldObject(piece);
    }
  }
}

void Course::ResetCoins() {
  for (const auto& piece : Parts) {
    if (IsLiveCoin(*piece)) {
      Game.Objects->OnCoinReset(*piece->State);
    }
  }
}

void Course::StartMovers(std::string_view name) {
  for (const auto& piece : Parts) {
    // Several pieces may share a name, and all of them start.
    if (piece->Plan.Name == name) {
      piece->Start();
    }
  }
}

void Course::BeginTick(float seconds) {
  for (const auto& piece : Parts) {
    // The piece goes first, so that the game's update sees the coin as it is in this tick.
    piece->BeginTick(seconds);
    if (IsLiveCoin(*piece)) {
      Game.Objects->OnCoinUpdate(*piece->State);
    }
  }
}

void Course::Advance(float seconds) {
  for (const auto& piece : Parts) {
    piece->Advance(seconds);
  }
}

void Course::Draw(Scene& scene, float blend) const {
  scene.Instances.push_back({Deck});
  for (const auto& piece : Parts) {
    piece->Draw(scene, blend);
  }
  scene.Instances.push_back({Scenery});
}

}  // namespace host
