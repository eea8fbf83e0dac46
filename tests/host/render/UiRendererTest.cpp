/*
 * Lays out small pieces of markup, draws them offscreen and checks the red of chosen pixels. Push
 * replaces what is on the screen, Draw renders it and copies the picture into Pixels, and RedAt
 * looks a point up there, so a check after a new Push needs a Draw first. Text is white on black,
 * which makes red a measure of ink.
 */
#include <gtest/gtest.h>

#include <array>

#include "host/render/UiRenderer.h"
#include "host/render/gl/Canvas.h"
#include "host/window/Window.h"
#include "support/UiFixture.h"

namespace {

/// Draws at half the virtual size, in the middle of a window that is 100 pixels too wide.
struct UiDrawing : testing::Test, support::UiFixture {
  static constexpr int Width = 600;
  static constexpr int Height = 300;

  void Draw() {
    Layouts.SetWindowSize(Width, Height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Renderer.Draw(Layouts);
    glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, Pixels.data());
  }

  /// The red of the pixel that holds a point of the virtual screen.
  [[nodiscard]] int RedAt(int x, int y) const {
    // Rows are read from the bottom up, so y is turned round. The 50 skips the empty margin on the
    // left: point (98, 98) is column 99 in row 250. A negative x lands in the margin.
    return Pixels.at((Height - 1 - y / 2) * Width + 50 + x / 2)[0];
  }

  // Declared before the canvas and the renderer, which need its OpenGL context for as long as they
  // live.
  host::Window Context{host::Window::Kind::Offscreen};
  host::gl::Canvas Canvas{Width, Height};
  host::UiRenderer Renderer{Files};
  std::vector<std::array<std::uint8_t, 4>> Pixels{Width * Height};
};

TEST_F(UiDrawing, FillsWhatTheLayoutSaysAndNothingElse) {
  // The left half is white and the right half empty, so a pixel tells which part of the image it
  // shows. The layouts below ask for it by the name Half.RVT.
  WriteData("Menu/Images/Half.svg",
            R"(<svg width="40" height="20"><rect width="20" height="20" fill="#fff"/></svg>)");
  // Points sit on either side of an edge, such as 98 and 100 for a panel 100 wide. Colours
  // multiply with the tint: 0.25 * 2 is half red, 128. The gradient at 74 is three quarters of the
  // way to black, which leaves 64. The 2:1 image fits into the square from y 50 to 150, so y 40 is
  // empty unless it covers the box.
  const struct {
    std::string_view Items;
    int X;
    int Y;
    int Red;
  } cases[] = {
      {"<panel size='100 100' color='1 1 1 0.5'/>", 98, 98, 128},
      {"<panel size='100 100'/>", 100, 50, 0},
      {"<panel size='100 100' offset='-50 0'/>", -10, 50, 0},
      {"<panel size='100 100' color='0.25 0 0 1' tint='2 1 1 2'/>", 50, 50, 128},
      {"<panel size='100 100' gradient='#000000'/>", 50, 74, 64},
      {"<panel size='100 100' radius='40'/>", 4, 4, 0},
      {"<panel size='100 100' radius='40'/>", 50, 0, 255},
      {"<panel size='100 100' border='4'/>", 2, 50, 255},
      {"<panel size='100 100' border='4'/>", 4, 50, 0},
      {"<panel size='100 100' skew='40'/>", 110, 4, 255},
      {"<panel size='100 20' offset='100 0' pivot='0 0' rotation='90'/>", 90, 80, 255},
      {"<group size='50 50' clip='true'><panel size='100 100'/></group>", 20, 50, 0},
      {"<image image='Half.RVT' size='200 200'/>", 98, 60, 255},
      {"<image image='Half.RVT' size='200 200'/>", 100, 60, 0},
      {"<image image='Half.RVT' size='200 200'/>", 50, 40, 0},
      {"<image image='Half.RVT' size='200 200' fit='cover'/>", 50, 40, 255},
      {"<image image='Half.RVT' size='200 200' fit='tile'/>", 130, 70, 255},
  };
  for (const auto& [items, x, y, red] : cases) {
    Push(items);
    Draw();
    EXPECT_NEAR(RedAt(x, y), red, 2) << items << " at " << x << ", " << y;
  }
}

TEST_F(UiDrawing, CentresCapitalsInEveryFont) {
  for (const std::string font : {"body", "bold", "heading"}) {
    Push("<text text='I' size='200 200' font-size='120' text-align='center center' font='" + font + "'/>");
    Draw();
    std::vector<int> inked;
    // Steps of 2 visit each row of pixels once, since the picture has half the virtual size.
    for (int y = 0; y < 200; y += 2) {
      if (RedAt(100, y) > 127) {
        // Stores the middle of the pixel, which is 2 virtual units high.
        inked.push_back(y + 1);
      }
    }
    // Makes sure that a letter was drawn at all, and that front and back below exist.
    ASSERT_GT(inked.size(), 30U) << font;
    // The first and last rows add up to twice the middle, so 200 means centred at 100. The
    // tolerance of 4 allows the middle to be off by 2.
    EXPECT_NEAR(inked.front() + inked.back(), 200, 4) << font;
  }
}

TEST_F(UiDrawing, TextSurvivesAFullGlyphAtlas) {
  const std::string small = Layout("<panel size='20 20'/><text text='Hurlbolt' offset='30 0' outline='3'/>");
  Layouts.Push(small);
  Draw();
  const auto before = Pixels;
  // Draws four big outlined letters in 31 sizes, to crowd the small text's glyphs out of the
  // atlas.
  for (int size = 340; size <= 400; size += 2) {
    Push("<text text='WMQ@' font-size='" + std::to_string(size) + "' outline='4'/>");
    Draw();
  }
  Layouts.Push(small);
  Draw();
  // The glyphs must come back exactly as they were. EXPECT_TRUE keeps a failure from printing
  // whole pictures.
  EXPECT_TRUE(Pixels == before);
}

}  // namespace
