/*
 * Finds a camera position for a scene and renders it into an image, if wanted above a caption that
 * is itself rendered as a small scene. The offscreen window is the studio's first member, so it
 * exists before the renderer and the target and outlives them.
 */
#include "pictures/Studio.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "host/scene/Attributes.h"
#include "host/scene/Placements.h"
#include "host/scene/geometry/Lettering.h"

namespace pictures {
namespace {

constexpr int LabelHeight = 24;
constexpr glm::u8vec4 LabelColor(28, 31, 40, 255);

// A text that can't be lettered becomes "?". A field of view of one degree leaves almost no
// perspective.
Shot LabelShot(std::string text, int width) {
  std::ranges::replace(text, '_', '-');
  host::Shape letters = host::Lettering(text, 10, 0.1F).value_or(*host::Lettering("?", 10, 0.1F));
  letters.Surface = {.Color = glm::vec4(1), .Glows = true};
  Shot shot{.Size = {width, LabelHeight / 2}, .Transparent = true};
  shot.Scene.Camera.FieldOfView = 1;
  shot.Scene.Instances.push_back({host::BuildMesh({letters})});
  shot.Frame({0, 0}, 0.97F);
  return shot;
}

}  // namespace

// `Size` and the field of view must be set beforehand, as the result depends on both. A scene
// without vertices leaves the camera as it was.
void Shot::Frame(glm::vec2 angles, float fill) {
  // The camera's axes: it looks along -z.
  const glm::mat3 axes = host::RotationFromDegrees({-angles.y, angles.x, 0});
  const glm::vec2 slope = glm::vec2(Size) / static_cast<float>(Size.y) *
                          std::tan(glm::radians(Scene.Camera.FieldOfView) / 2) * fill;
  // Each side of the view is pushed in until it touches a vertex.
  host::Bounds world, upperSides, lowerSides;
  for (const auto& instance : Scene.Instances) {
    for (const auto& vertex : instance.Geometry->Vertices) {
      const glm::vec3 point = instance.Transform * glm::vec4(vertex.Position, 1);
      const glm::vec3 seen = point * axes;
      world.Add(point);
      // A side of the view that touches a vertex has the same x + slope * z, or x - slope * z, at
      // the camera as at the vertex. The largest sum and the smallest difference therefore fix the
      // two sides.
      upperSides.Add({glm::vec2(seen) + slope * seen.z, 0});
      lowerSides.Add({glm::vec2(seen) - slope * seen.z, 0});
    }
  }
  if (world.IsEmpty()) {
    return;
  }
  const glm::vec2 upper = upperSides.Max, lower = lowerSides.Min;
  // Points at x = -1 and x = 1 with z = 0 and a slope of 0.5 give sides of -1 and 1 and a distance
  // of 2. The larger distance of the two axes is used, so that width and height both fit.
  const glm::vec2 back = (upper - lower) / (2.0F * slope);
  Scene.Camera.Position = axes * glm::vec3((upper + lower) / 2.0F, std::max(back.x, back.y));
  Scene.Camera.Target = Scene.Camera.Position - axes[2] * world.Radius();
  Scene.ShadowFocus = world.Center();
  Scene.ShadowRadius = 2 * world.Radius();
}

Image Studio::Draw(const Shot& shot) {
  Target.Bind(shot.Size);
  Renderer.Draw(shot.Scene, {.ForceSmooth = true, .HideSky = shot.Transparent});
  Image image(shot.Size);
  for (int row = 0; row < shot.Size.y; ++row) {
    // OpenGL counts rows from the bottom, so the image's row 0 is read from the last one.
    glReadPixels(0, shot.Size.y - 1 - row, shot.Size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 &image.Pixels[row * shot.Size.x]);
  }
  return image;
}

Image Studio::Draw(const Shot& shot, std::string_view label) {
  Image image(shot.Size + glm::ivec2(0, LabelHeight));
  image.Paste(Draw(shot), {0, 0});
  image.Paste(Image({shot.Size.x, LabelHeight}, LabelColor), {0, shot.Size.y});
  // The text is 12 high and starts 6 below the top of the 24 high strip, which has to be painted
  // first.
  image.Paste(Draw(LabelShot(std::string(label), shot.Size.x)), {0, shot.Size.y + LabelHeight / 4});
  return image;
}

}  // namespace pictures
