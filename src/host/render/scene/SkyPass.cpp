/*
 * Draws clouds and stars as one mesh around the camera, then a gradient with the sun. The mesh is
 * rebuilt when the amount of either changes; otherwise it is just moved to the eye and scaled to
 * the camera's range. It goes through the same culling, buffers and mesh pass as the scene, with
 * lighting of its own.
 */
#include "host/render/scene/SkyPass.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <cmath>

#include "host/render/scene/Eye.h"
#include "host/render/scene/MeshPass.h"
#include "host/render/scene/Uniforms.h"
#include "host/scene/Attributes.h"
#include "host/scene/Dice.h"
#include "host/scene/Placements.h"
#include "host/scene/geometry/Solids.h"

namespace host {
namespace {

// The counts at an amount of 1; 0.5 gives 22 clouds and 450 stars.
constexpr float MostClouds = 44;
constexpr float MostStars = 900;
/// Steps round the horizon so that any number of clouds is spread evenly.
constexpr float GoldenAngle = 137.508F;
/// The distances of clouds and stars, as shares of the camera's range.
constexpr float CloudDistance = 0.7F;
constexpr float StarDistance = 0.9F;
/// The range that they are built for: large enough for the mesh to fall into parts that can be culled.
constexpr float BuiltRange = 1200;

glm::mat4 InTheSky(float bearing, float height, float distance) {
  // The point is first moved out along z and then turned, so the last column holds its place in
  // the sky.
  return glm::translate(RotationFromDegrees({-height, bearing, 0}), {0, 0, distance});
}

/// A row of flat-bottomed puffs, the largest in the middle.
void AddCloud(Shapes& shapes, Dice& dice, float bearing) {
  constexpr int puffsEachSide = 2;
  // Squaring favours low clouds: a draw of 0.5 gives 4 + 26 * 0.25 = 10.5 degrees, within a range
  // of 4 to 30. Higher clouds are made larger below.
  const float height = 4 + 26 * std::pow(dice.Between(0, 1), 2.0F);
  const float size = dice.Between(0.7F, 1.2F) * (0.018F + 0.0009F * height);
  const glm::vec3 center = InTheSky(bearing, height, CloudDistance)[3];
  // Takes the place but not the tilt from `InTheSky`, so that the flat bottoms stay level.
  const auto cloud = glm::translate(glm::mat4(1), center) * RotationFromDegrees({0, bearing, 0});
  for (int puff = -puffsEachSide; puff <= puffsEachSide; ++puff) {
    // Before chance comes in, the puffs shrink from 1 in the middle to 0.76 and 0.52 at the ends.
    const float radius = size * dice.Between(0.75F, 1.2F) * (1 - 0.24F * static_cast<float>(std::abs(puff)));
    const glm::vec3 place = size * glm::vec3(static_cast<float>(puff) * 0.95F, 0, dice.Between(-0.4F, 0.4F));
    Shape shape =
        Revolved({{0, 0}, {0.85F, 0}, {1.1F, 0.3F}, {0.9F, 0.8F}, {0.45F, 1.1F}, {0, 1.15F}}, 7, 360);
    const auto turned = glm::translate(cloud, place) * RotationFromDegrees({0, dice.Between(0, 360), 0});
    TransformShape(shape, glm::scale(turned, glm::vec3(radius)));
    shape.Surface.Color = glm::vec4(1);
    shapes.push_back(std::move(shape));
  }
}

void AddStar(Shapes& shapes, Dice& dice) {
  // The fifth power keeps most stars small: a draw of 0.5 adds just 0.000075 to the least size,
  // while 1 adds 0.0024.
  const float size = 0.0013F + 0.0024F * std::pow(dice.Between(0, 1), 5.0F);
  // The sine is drawn evenly rather than the angle, which spreads stars evenly over the dome
  // instead of crowding them overhead. A draw of 0.5 gives 30 degrees.
  const float height = glm::degrees(std::asin(dice.Between(0.02F, 1)));
  // The corners run anticlockwise as seen from the origin, so the star faces the viewer.
  Shape star{.Faces = {{{size, 0, 0}, {0, -size, 0}, {-size, 0, 0}, {0, size, 0}}},
             .Surface = {.Color = {dice.Between(0.75F, 1), 0.9F, dice.Between(0.75F, 1), 1}, .Glows = true}};
  TransformShape(star, InTheSky(dice.Between(0, 360), height, StarDistance));
  shapes.push_back(std::move(star));
}

MeshPtr BuildDecoration(float clouds, float stars) {
  Shapes shapes;
  Dice dice(1);
  for (int index = 0; index < std::lround(clouds * MostClouds); ++index) {
    // The first three bearings are about 137.5, 275 and 52.5 degrees, the last after a full turn.
    AddCloud(shapes, dice, GoldenAngle * static_cast<float>(index + 1));
  }
  for (int index = 0; index < std::lround(stars * MostStars); ++index) {
    AddStar(shapes, dice);
  }
  // Up to here distances are shares of the range; a star at 0.9 moves out to 1080.
  for (Shape& shape : shapes) {
    TransformShape(shape, glm::scale(glm::mat4(1), glm::vec3(BuiltRange)));
  }
  return BuildMesh(shapes);
}

/// Clouds are lit more softly than the land, and take on a little of the horizon's colour.
Atmosphere CloudLight(Atmosphere sky, float range) {
  sky.SunLight = sky.CloudColor * 0.1F;
  sky.SkyLight = sky.CloudColor * 1.04F;
  sky.GroundLight = glm::mix(sky.CloudColor, sky.Zenith, 0.16F) * 0.97F;
  // Clouds at 0.7 of the range thus lie at half the haze distance.
  sky.HazeDistance = range * 1.4F;
  return sky;
}

}  // namespace

SkyPass::SkyPass(const Assets& assets) : Shader(assets, "Sky.vert", "Sky.frag") {}

void SkyPass::Draw(const Scene& scene, const Eye& eye, const MeshPass& plain, MeshBuffers& meshes) {
  // The stored amounts start at -1, so the first call builds the mesh. The buffers of a replaced
  // mesh wait for `MeshBuffers::DropUnused`.
  if (scene.Sky.Clouds != Clouds || scene.Sky.Stars != Stars) {
    Clouds = scene.Sky.Clouds;
    Stars = scene.Sky.Stars;
    Decoration = BuildDecoration(Clouds, Stars);
  }
  const float range = scene.Camera.Far;
  // Centred on the eye, the sky cannot be approached. With a range of 3000 the scale is 2.5, which
  // takes a star from 1080 to 2700, still 0.9 of the range.
  const MeshInstance instance{
      Decoration, glm::scale(glm::translate(glm::mat4(1), eye.Position), glm::vec3(range / BuiltRange))};
  // Culling uses the full view because the instance is placed in the world; the mesh pass takes
  // the eye's position off again.
  plain.Draw(VisibleParts({&instance, 1}, eye.Projection * scene.Camera.View()), eye,
             CloudLight(scene.Sky, range), nullptr, meshes);
  DrawGradient(scene, eye);
}

void SkyPass::DrawGradient(const Scene& scene, const Eye& eye) const {
  Shader.Use();
  // Without the view's translation, the inverse gives directions from the camera rather than
  // places.
  SetUniform(Shader.Uniform("InverseViewProjection"), glm::inverse(eye.Projection * eye.Rotation));
  SetUniform(Shader.Uniform("Zenith"), scene.Sky.Zenith);
  SetUniform(Shader.Uniform("Horizon"), scene.Sky.Horizon);
  SetUniform(Shader.Uniform("SunDirection"), scene.Sky.SunDirection);
  SetUniform(Shader.Uniform("SunLight"), scene.Sky.SunLight);
  // The core profile needs a vertex array bound even for a triangle without attributes.
  glBindVertexArray(NoVertices.Id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace host
