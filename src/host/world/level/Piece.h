#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string>

#include "host/scene/Shape.h"
#include "host/world/level/Motion.h"

namespace host {

/// What sets a piece off.
enum class Trigger {
  /// The thrown driver touches it or passes through it.
  Touch,
  /// The prop is knocked over or away, by anything.
  Topple,
  /// The driver comes to rest in the zone.
  Rest,
  /// The car, with the driver still in it, is in the zone.
  Car,
  /// A prop gets into the zone.
  Prop,
};

enum class Grip { None, Stick, Swallow };

/// What a piece does when it is set off. Speeds are in world units a second, in the level's space.
struct Reaction {
  Trigger When = Trigger::Touch;

  // These happen once.
  int ScoreType = 0;
  float Points = 0;
  /// Of the pieces that share a group, only the first to be set off scores.
  std::string Group;
  float Explode = 0;
  float BlastRadius = 0;
  Grip Holds = Grip::None;
  bool Vanishes = false;
  std::string Camera;
  bool Fails = false;
  /// The name of the movers that it starts.
  std::string Starts;

  // These happen every time.
  std::optional<glm::vec3> Bounce;
  std::optional<glm::vec3> Boost;
  std::optional<glm::vec3> Launch;
  std::string Sound;
  std::string Effect;

  // These go on while the driver is in a zone.
  glm::vec3 Wind{0};
  float Drag = 0;
};

/// How a solid feels to what hits it.
struct Feel {
  float Friction = 0.7F;
  float Bounciness = 0.3F;
};

enum class PieceKind { Fixed, Prop, Mover, Zone, Coin };
enum class ZoneForm { Box, Ball, Disc };

/// A part of a level that moves or reacts, as it stands before GO.
struct Piece {
  PieceKind Kind = PieceKind::Fixed;
  std::string Name;
  /// The piece's own space. That of a zone includes its size: the zone spans -0.5 to 0.5.
  glm::mat4 Frame{1};
  /// In the level's space.
  Shapes Body;
  Feel Surface;
  Reaction Reacts;
  /// The index of the mover or prop that it rides on.
  std::optional<std::size_t> Carrier;

  /// Of a prop, in kilograms.
  float Mass = 0;
  bool Floats = false;
  /// Of a mover.
  Motion Moves;
  bool Waits = false;
  ZoneForm Form = ZoneForm::Box;
};

/// The score types that the world itself has to know.
namespace score_type {
constexpr int BowlingPin = 36;
constexpr int YellowCoin = 101;
constexpr int OrangeCoin = 102;
constexpr int RedCoin = 103;
}  // namespace score_type

}  // namespace host
