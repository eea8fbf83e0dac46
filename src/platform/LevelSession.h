#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Cars.h"
#include "platform/GameData.h"
#include "platform/Geometry.h"
#include "platform/Math.h"

namespace platform {

enum class SessionMode { SinglePlayer, MultiplayerServer, MultiplayerClient };

/// Loads scenes and levels. A load takes effect at the end of the frame; the host then calls
/// `ProgramEvents::Prepare`, or `ProgramEvents::LoadFailed` with the menu scene loaded in its place.
class LevelSession {
 public:
  virtual ~LevelSession() = default;

  /// Shows nothing; calls nothing back.
  virtual void StartEmptyGame() = 0;
  virtual void LoadScene(std::string_view name) = 0;
  virtual void StartSinglePlayer(const GameData& setup) = 0;
  virtual void StartMultiplayer(const MultiplayerGameData& setup) = 0;
  virtual void ReloadLevel() = 0;
  /// Ends the intro: the cars are reported, and let go after the countdown.
  virtual void FinishStart() = 0;

  [[nodiscard]] virtual SessionMode Mode() const = 0;
  /// The name of the loaded scene or level.
  [[nodiscard]] virtual std::string ScriptName() const = 0;
  /// Fires a named target of the level, such as a camera; a name it does not have does nothing.
  virtual void TriggerTarget(std::string_view name) = 0;
  [[nodiscard]] virtual std::optional<Matrix> ScriptMatrix(std::string_view name) const = 0;
  [[nodiscard]] virtual Car GetCar(int index) const = 0;
};

class Camera {
 public:
  virtual ~Camera() = default;

  virtual void Spectate(const Car& car) = 0;
  /// The forward axis is the direction of view.
  [[nodiscard]] virtual Matrix GetMatrix() const = 0;
  /// Where a world position shows, in virtual UI units.
  [[nodiscard]] virtual Point Project(Vector position) const = 0;
};

class Physics {
 public:
  virtual ~Physics() = default;

  /// The downward pull, in world units a second squared.
  virtual void SetGravity(double magnitude) = 0;
  [[nodiscard]] virtual double TimeScale() const = 0;
  virtual void SetTimeScale(double scale) = 0;
};

}  // namespace platform
