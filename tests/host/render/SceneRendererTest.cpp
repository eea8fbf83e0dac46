/*
 * Draws a small scene for real in an offscreen window and judges single pixels. The fixture builds
 * the scene once; PixelAt draws it with the given options and then reads the pixel where a point
 * of the world ends up, so tests can speak in world positions. The last test needs no picture and
 * asks the culling directly.
 */
#include <glm/ext/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "host/render/SceneRenderer.h"
#include "host/render/gl/Canvas.h"
#include "host/render/scene/Culling.h"
#include "host/scene/ModelLibrary.h"
#include "host/window/Window.h"
#include "support/SystemFixture.h"

namespace host {
namespace {

constexpr int Side = 128;
constexpr glm::vec3 OnSlab{0, 21, 0};
// The slab hangs about 20 above the ground and the sun stands at 45 degrees towards +x, so the
// shadow lands 20 towards -x. InSun is the same spot mirrored.
constexpr glm::vec3 InShadow{-20, 0, 0};
constexpr glm::vec3 InSun{20, 0, 0};

/// A red slab floats over white ground, with the sun halfway up on the left.
class SceneDrawing : public testing::Test, protected support::SystemFixture {
 protected:
  SceneDrawing() {
    // The ground is 2 thick and centred at -1, which puts its top at 0; the slab's top is at 20 +
    // 1 = 21, the height of OnSlab.
    WriteData("Yard.xml", R"(<model><box at='0 -1 0' size='100 2 100' color='#fff' shadow='false'/>
                             <box at='0 20 0' size='14 2 14' color='#f00'/></model>)");
    Yard.Camera = {.Position = {0, 90, -90}};
    Yard.Sky.SunDirection = glm::normalize(glm::vec3(1, 1, 0));
    Yard.Instances.push_back({Library.GetMesh("Yard.xml")});
  }

  glm::vec4 PixelAt(const glm::vec3& point, const SceneOptions& options) {
    glViewport(0, 0, Side, Side);
    Renderer.Draw(Yard, options);
    const glm::vec4 clip = Yard.Camera.Projection(1) * Yard.Camera.View() * glm::vec4(point, 1);
    // Dividing by w gives -1 to 1, which is stretched over the picture: 0 becomes pixel 64. OpenGL
    // counts rows from the bottom as well, so nothing is flipped.
    const glm::ivec2 pixel = (glm::vec2(clip) / clip.w + 1.0F) * (Side / 2.0F);
    glm::vec4 color;
    glReadPixels(pixel.x, pixel.y, 1, 1, GL_RGBA, GL_FLOAT, &color);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    return color;
  }

  // Comes first because the canvas and the renderer need a current OpenGL context, both when they
  // are made and when they are destroyed.
  Window Context{Window::Kind::Offscreen, "", {Side, Side}};
  gl::Canvas Picture{Side, Side};
  SceneRenderer Renderer{Files};
  ModelLibrary Library{Files};
  Scene Yard;
};

TEST_F(SceneDrawing, ShadowsFallAwayFromTheSunUnlessTurnedOff) {
  // The last entry holds values out of range; they must still give a proper picture.
  const SceneOptions settings[] = {{},
                                   {.PixelScale = 0.5F},
                                   {.ShadowSize = 512},
                                   {.ForceSmooth = true},
                                   {.PixelScale = -3, .ShadowSize = 99999}};
  for (const auto& options : settings) {
    EXPECT_GT(PixelAt(InSun, options).r, PixelAt(InShadow, options).r + 0.2F);
    const glm::vec4 slab = PixelAt(OnSlab, options);
    EXPECT_GT(slab.r, 0.9F);
    EXPECT_LT(slab.g, 0.05F);
  }
  EXPECT_NEAR(PixelAt(InSun, {.DynamicShadows = false}).r, PixelAt(InShadow, {.DynamicShadows = false}).r,
              0.01);
}

TEST_F(SceneDrawing, TheWindowGetsTheSamePictureAsACanvas) {
  const auto look = [this] {
    return std::vector{PixelAt(OnSlab, {}), PixelAt(InShadow, {}), PixelAt(InSun, {})};
  };
  const auto onCanvas = look();
  // Selects the window itself. The renderer has to finish in whichever framebuffer was bound
  // before, or PixelAt would read the wrong one.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  EXPECT_EQ(look(), onCanvas);
}

TEST_F(SceneDrawing, TheSkyFillsTheBackgroundOrLeavesItClear) {
  constexpr glm::vec3 beyondTheGround{0, 0, 120};
  EXPECT_LT(glm::distance(PixelAt(beyondTheGround, {}), glm::vec4(Yard.Sky.Horizon, 1)), 0.02);
  // Alpha is 0 too, so whatever lies behind the picture can show through.
  EXPECT_EQ(PixelAt(beyondTheGround, {.HideSky = true}), glm::vec4(0));
}

TEST_F(SceneDrawing, SpritesShowInFrontOfThingsAndNotBehindThem) {
  // Moving the sprite along this line changes its depth but not its place on the screen, so both
  // positions cover the same pixel.
  const glm::vec3 towardsCamera = glm::normalize(Yard.Camera.Position - OnSlab);
  for (const float ahead : {10.0F, -10.0F}) {
    Yard.Sprites = {
        {.Position = OnSlab + towardsCamera * ahead, .Radius = 4, .Color = {0, 1, 0, 1}, .Glows = true}};
    EXPECT_EQ(PixelAt(OnSlab, {}).g > 0.8F, ahead > 0);
  }
}

TEST_F(SceneDrawing, ALongMeshIsCulledPartByPart) {
  WriteData("Road.xml", "<model><repeat count='10' step='0 0 2000'><box size='10'/></repeat></model>");
  // The boxes lie at 0 to 18000 in the mesh and at -13000 to 5000 in the world. Those at 1000,
  // 3000 and 5000 are in front of the camera.
  const MeshInstance road{Library.GetMesh("Road.xml"), glm::translate(glm::mat4(1), {0, 0, -13000})};
  const SceneCamera camera{.Position = {0, 0, 0}, .Target = {0, 0, 1}};
  const auto visible = VisibleParts({&road, 1}, camera.Projection(1) * camera.View());
  ASSERT_EQ(visible.size(), 3U);
  // The extent is in the mesh's own space: 14000 - 13000 puts the first visible box at 1000.
  EXPECT_EQ(visible.front().Part->Extent.Center().z, 14000);
}

}  // namespace
}  // namespace host
