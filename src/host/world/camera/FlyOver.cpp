/*
 * Builds a closed round of views, from the level's numbered cameras or from the target and the
 * track, and blends from each stop to the next as time passes. It also supplies the still view for
 * a stunt's picture.
 */
#include "host/world/camera/FlyOver.h"

#include <fmt/core.h>

#include <optional>

#include "host/scene/Placements.h"
#include "host/world/level/Level.h"

namespace host {
namespace {

constexpr float SecondsPerLeg = 3.6F;

std::optional<View> NamedView(const Level& level, const std::string& name) {
  const auto camera = level.Cameras.find(name);
  if (camera == level.Cameras.end()) {
    return std::nullopt;
  }
  // A camera that does not say where it looks is aimed at the target.
  return View{camera->second.Position, camera->second.Look.value_or(level.Target),
              camera->second.FieldOfView};
}

View OfTarget(const Level& level, float yaw, float pitch) {
  return {level.Target - Direction(yaw, -pitch) * level.TargetRadius * 3.F, level.Target, 50};
}

}  // namespace

View PictureView(const Level& level) {
  return NamedView(level, "picture").value_or(OfTarget(level, -0.5F, 0.25F));
}

FlyOver::FlyOver(const Level& level) {
  // Stops at the first gap: with cameras 1, 2 and 4, the fourth is not used.
  while (const auto stop = NamedView(level, fmt::format("intro{}", Stops.size() + 1))) {
    Stops.push_back(*stop);
  }
  if (Stops.empty()) {
    const glm::vec3 lip = level.Track.Placement(0)[3];
    const glm::vec3 start = level.Track.Placement(level.Track.StartZ())[3];
    const View overLip{lip + glm::vec3(150, 150, -260), level.Target, 52};
    Stops = {OfTarget(level, -0.55F, 0.25F),
             OfTarget(level, 0.45F, 0.35F),
             overLip,
             {start + glm::vec3(-52, 40, -112), start + glm::vec3(6, 9, 10), 52},
             overLip};
  }
}

View FlyOver::At(float seconds) const {
  // At 9 seconds this is 2.5 legs, halfway from `Stops[2]` to the one after it. The modulo closes
  // the round, and relies on the constructor never leaving `Stops` empty.
  const float legs = seconds / SecondsPerLeg;
  const auto leg = static_cast<std::size_t>(legs);
  return Mix(Stops[leg % Stops.size()], Stops[(leg + 1) % Stops.size()],
             glm::smoothstep(0.F, 1.F, legs - std::floor(legs)));
}

}  // namespace host
