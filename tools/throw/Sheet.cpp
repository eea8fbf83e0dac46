/*
 * Draws a stunt as one PNG of nine tiles: the level's picture, two maps with the flight's trace,
 * and six moments of the flight. It plays the plan again to catch those moments, using the earlier
 * `Flight` to know beforehand when they come. The maps are drawn last, as they need the whole
 * trace.
 */
#include "throw/Sheet.h"

#include <algorithm>
#include <array>
#include <vector>

#include "host/render/SceneRenderer.h"
#include "host/render/gl/Canvas.h"
#include "host/scene/Scene.h"
#include "host/system/SystemParts.h"
#include "host/window/Window.h"
#include "host/world/level/Level.h"
#include "throw/Rig.h"

namespace stunt {
namespace {

// Also the number of rows, which makes the sheet 1920 by 1080.
constexpr int Columns = 3;
constexpr int TileWidth = 640;
constexpr int TileHeight = 360;

/// The whole flight and the target from that direction, through a long lens.
host::Scene Map(host::Scene scene, const host::Level& level, const std::vector<glm::vec3>& trace,
                const glm::vec3& direction) {
  host::Bounds extent;
  extent.Add(level.Track.Placement(level.Eject.From)[3]);
  extent.Add(level.Target + level.TargetRadius);
  extent.Add(level.Target - level.TargetRadius);
  std::ranges::for_each(trace, [&](const glm::vec3& point) { extent.Add(point); });
  const float radius = extent.Radius();
  scene.Camera = {
      .Position = extent.Center() + direction * radius * 2.2F, .Target = extent.Center(), .FieldOfView = 32};
  // What stands between the lens and the course is cut away.
  scene.Camera.Near = radius * 1.3F;
  // The lens stands much farther away than a player's camera, so the haze is pushed back with it.
  scene.Sky.HazeDistance *= 10;
  scene.ShadowFocus = extent.Center();
  scene.ShadowRadius = radius * 1.3F;
  for (std::size_t index = 0; index < trace.size(); index += 2) {
    // Sized by the extent, so the dots look alike for short and long flights.
    scene.Sprites.push_back({.Position = trace[index], .Radius = radius / 200, .Color = {1, 0, 1, 1}});
  }
  return scene;
}

}  // namespace

void SaveSheet(Rig& rig, const std::string& name, const host::Level& level, const FlightPlan& plan,
               const Flight& flight, const std::string& file) {
  const host::Window window(host::Window::Kind::Offscreen);
  host::SceneRenderer renderer(rig.System.Files);
  const host::gl::Canvas canvas(Columns * TileWidth, Columns * TileHeight);
  const auto draw = [&](int tile, const host::Scene& scene) {
    // OpenGL counts rows from the bottom, so they are turned round: tile 0 goes to y = 720 and
    // tile 8 to y = 0.
    glViewport(tile % Columns * TileWidth, (Columns - 1 - tile / Columns) * TileHeight, TileWidth,
               TileHeight);
    renderer.Draw(scene, {.ForceSmooth = true});
  };

  rig.Load(name);
  rig.World.TriggerTarget("Picture");
  // No time passes; this only brings the drawing up to date with the camera.
  rig.World.Update(0, 1);
  // A copy, because the replay changes the world and the maps show it as it was before.
  const host::Scene untouched = *rig.World.Drawing();
  draw(0, untouched);

  const float impact = flight.ImpactTime > 0 ? flight.ImpactTime : flight.Duration * 0.8F;
  // The first is met by the first call of the observer, during the run-up. With an impact at 4
  // seconds and an end at 5, the last four are 1, 3, 4.2 and 5.
  const std::array moments = {-1e6F, -0.03F, impact * 0.25F, impact * 0.75F, impact + 0.2F, flight.Duration};
  std::vector<glm::vec3> trace;
  std::size_t next = 0;
  Play(rig, level, plan, [&](const glm::vec3& position, float seconds) {
    if (seconds > 0) {
      trace.push_back(position);
    }
    // Limited to the duration, so that a moment after the end still gets its tile. Several can
    // fall due in one tick.
    for (; next < moments.size() && seconds >= std::min(moments[next], flight.Duration); ++next) {
      draw(Columns + static_cast<int>(next), *rig.World.Drawing());
    }
  });
  draw(1, Map(untouched, level, trace, {-0.95F, 0.3F, 0}));
  draw(2, Map(untouched, level, trace, {-0.05F, 1, 0}));
  canvas.SavePng(file);
}

}  // namespace stunt
