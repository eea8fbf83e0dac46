#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/world/Stage.h"
#include "host/world/run/CoursePiece.h"

namespace host {

/// All of a level that stands in the simulation: floor, runway, scenery and pieces.
class Course {
 public:
  /// Throws `DataError`.
  Course(const Level& level, Simulation& simulation, const StageServices& services);

  /// Hands the game its coins, pins and the movers that wait for GO.
  void Introduce();
  void ResetCoins();
  void StartMovers(std::string_view name);

  void BeginTick(float seconds);
  void Advance(float seconds);
  void Draw(Scene& scene, float blend) const;

  [[nodiscard]] const std::vector<std::shared_ptr<CoursePiece>>& Pieces() const { return Parts; }

 private:
  void AddSolids(const Shapes& shapes, Role role, Simulation& simulation);

  platform::EntryPoints& Game;
  MeshPtr Scenery;
  MeshPtr Deck;
  std::vector<std::unique_ptr<Body>> Solids;
  std::vector<std::shared_ptr<CoursePiece>> Parts;
};

}  // namespace host
