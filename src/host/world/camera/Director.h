#pragma once

#include <optional>
#include <string_view>

#include "host/world/camera/FlyOver.h"
#include "host/world/camera/FollowCamera.h"
#include "host/world/level/Level.h"

namespace host {

struct Scene;

/// Decides which camera shows a stunt: the fly-over, the player's own or one of the level's.
class Director {
 public:
  /// Targets that every stunt has.
  static constexpr std::string_view SkipIntro = "SkipIntro";
  static constexpr std::string_view Picture = "Picture";
  static constexpr std::string_view FailCam = "FailCam";

  Director(const Level& level, const Simulation& simulation);

  void Trigger(std::string_view target);
  /// Back to the player's own camera; `cut` gets there at once.
  void Release(bool cut);

  /// The player has been put somewhere else.
  void CutOwnCamera() { Follower.Cut(); }
  void SetMode(DrivingView mode) { Mode = mode; }
  /// Whether the camera is inside the driver's head.
  [[nodiscard]] bool SeesThroughDriver() const { return InHead; }

  void Film(const Subject& subject, float seconds, Scene& scene);

 private:
  void SwitchTo(const std::optional<LevelCamera>& camera, float glide);

  const Level& Plan;
  FlyOver Intro;
  FollowCamera Follower;
  DrivingView Mode = DrivingView::Close;
  bool InIntro = true;
  bool InHead = false;
  /// None stands for the player's own camera.
  std::optional<LevelCamera> Current;
  std::optional<LevelCamera> Previous;
  float Glide = 0;
  /// Real seconds since the last switch.
  float Clock = 0;
  View Shown;
};

}  // namespace host
