#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/Atmosphere.h"
#include "host/scene/Bounds.h"
#include "host/scene/Shape.h"
#include "host/world/Measures.h"
#include "host/world/level/Piece.h"
#include "host/world/level/Runway.h"

namespace host {

class Assets;

/// A camera target: a view that the game or a piece can call for by name.
struct LevelCamera {
  glm::vec3 Position{0};
  /// Without one, the camera watches the player.
  std::optional<glm::vec3> Look;
  float FieldOfView = 50;
  /// `Position` and `Look` are offsets from the player.
  bool Relative = false;
  /// Gives the view back to the player's own camera.
  bool Releases = false;
  /// In seconds: how long the camera takes to get there, and how long it stays; 0 stays for good.
  float Glide = 0.6F;
  float Hold = 0;
};

/// The attempts that a player would think of on a stunt; tools vary theirs over it.
struct EjectZone {
  /// Along the runway, whose lip is at 0.
  float From = -300;
  float To = 0;
  /// In degrees.
  float MinAngle = 5;
  float MaxAngle = 45;
};

/// A level file as plain data, in world units and in the level's own space: see docs/levels.md.
struct Level {
  /// Where the game sees the level's space.
  glm::mat4 Origin{1};
  Atmosphere Sky;
  /// The height of the endless floor, if there is one.
  std::optional<float> Floor;
  /// A flight ends outside this box, which has no lid.
  Bounds Limits;
  /// The gravity that the level's flights are laid out for. The game sets the real one.
  float Gravity = UsualGravity;

  /// Empty in a scene that is no stunt.
  Runway Track;
  Shapes Deck;
  EjectZone Eject;
  /// What the cameras keep in view, and its radius.
  glm::vec3 Target{0, 0, 1000};
  float TargetRadius = 200;

  /// Everything that neither moves nor reacts.
  Shapes Scenery;
  /// A mover or a prop comes before the pieces it carries.
  std::vector<Piece> Pieces;

  /// Both by folded name.
  std::map<std::string, LevelCamera> Cameras;
  std::map<std::string, glm::mat4> Matrices;

  /// What falls below this height is out of sight and need fall no further.
  [[nodiscard]] float Abyss() const { return Limits.Min.y - 5000; }
};

/// Reads Levels/<name>.xml with its theme and prefabs. Throws `DataError`.
[[nodiscard]] Level ReadLevel(const Assets& assets, std::string_view name);

}  // namespace host
