/*
 * Picks the view of a stunt for each frame and writes it to the scene, along with the area that
 * gets shadows. `Trigger` and `Release` only change the state through `SwitchTo`; `Film` advances
 * the clock, works out the view and blends it with the previous one while a glide lasts.
 */
#include "host/world/camera/Director.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "host/scene/Scene.h"
#include "host/system/Names.h"

namespace host {
namespace {

constexpr float ReleaseGlide = 0.6F;
constexpr float HeightAboveFloor = 8;
constexpr float FollowShadowRadius = 800;
constexpr float WideShadowRadius = 1400;

View ViewOf(const LevelCamera& camera, const Subject& subject) {
  const glm::vec3 base = camera.Relative ? subject.Position : glm::vec3(0);
  return {base + camera.Position, camera.Look ? base + *camera.Look : subject.Position, camera.FieldOfView};
}

}  // namespace

Director::Director(const Level& level, const Simulation& simulation)
    : Plan(level), Intro(level), Follower(level, simulation) {}

void Director::Trigger(std::string_view target) {
  const std::string name = Folded(target);
  const auto camera = Plan.Cameras.find(name);
  // The order of the cases matters: the first two names cannot be taken over by a level, while a
  // level's own camera goes before the built-in `FailCam`.
  if (name == Folded(SkipIntro)) {
    Release(true);
  } else if (name == Folded(Picture)) {
    const View view = PictureView(Plan);
    SwitchTo(LevelCamera{view.Position, view.Look, view.FieldOfView}, 0);
  } else if (camera != Plan.Cameras.end()) {
    // A camera that releases hands over to the player's own, but with the glide set in the level.
    SwitchTo(camera->second.Releases ? std::nullopt : std::optional(camera->second), camera->second.Glide);
  } else if (name == Folded(FailCam)) {
    // Stays where the view is now; as no `Look` is given, `ViewOf` keeps it turned to the subject.
    SwitchTo(LevelCamera{.Position = Shown.Position, .FieldOfView = Shown.FieldOfView}, 0);
  }
}

void Director::Release(bool cut) {
  if (cut) {
    Follower.Cut();
  }
  SwitchTo(std::nullopt, cut ? 0 : ReleaseGlide);
}

void Director::SwitchTo(const std::optional<LevelCamera>& camera, float glide) {
  // A glide that is cut short goes on from where it had got to.
  Previous = Clock < Glide ? LevelCamera{Shown.Position, Shown.Look, Shown.FieldOfView} : Current;
  Current = camera;
  Glide = glide;
  Clock = 0;
  InIntro = false;
}

void Director::Film(const Subject& subject, float seconds, Scene& scene) {
  Clock += seconds;
  // The hold starts when the glide ends: a glide of 1 and a hold of 3 release after 4 seconds.
  // Without a hold the camera stays until the next switch.
  if (Current && Current->Hold > 0 && Clock > Glide + Current->Hold) {
    Release(false);
  }
  // Runs even when another camera is shown, so that its easing is up to date when the view returns
  // to it.
  const View own = Follower.Follow(subject, Mode, seconds);
  Shown = InIntro ? Intro.At(Clock) : Current ? ViewOf(*Current, subject) : own;
  if (Clock < Glide) {
    Shown = Mix(Previous ? ViewOf(*Previous, subject) : own, Shown, glm::smoothstep(0.F, Glide, Clock));
  }
  if (Plan.Floor) {
    Shown.Position.y = std::max(Shown.Position.y, *Plan.Floor + HeightAboveFloor);
  }
  // Exact equality works because `Follow` returns the eyes unchanged; during a glide, or when
  // lifted off the floor, the position differs.
  InHead = !subject.Thrown && Shown.Position == subject.Eyes;

  scene.Camera = {.Position = Shown.Position, .Target = Shown.Look, .FieldOfView = Shown.FieldOfView};
  const bool follows = !InIntro && !Current;
  scene.ShadowRadius = follows ? FollowShadowRadius : WideShadowRadius;
  const glm::vec3 sight = Shown.Look - Shown.Position;
  // Lies 0.7 radii ahead, 560 units when following. The lower bound of 1 avoids a division by
  // zero.
  scene.ShadowFocus =
      Shown.Position + sight * (scene.ShadowRadius * 0.7F / std::max(glm::length(sight), 1.F));
}

}  // namespace host
