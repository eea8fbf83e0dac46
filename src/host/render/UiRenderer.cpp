/*
 * Draws one frame of layouts by turning each draw item, in list order, into triangles in a shared
 * batch.
 */
#include "host/render/UiRenderer.h"

#include "host/render/flat/ItemPainter.h"
#include "host/ui/Ui.h"

namespace host {

struct UiRenderer::Parts {
  explicit Parts(const Assets& assets) : Triangles(assets), Glyphs(Triangles) {}

  flat::Batch Triangles;
  flat::GlyphAtlas Glyphs;
  flat::PictureCache Pictures;
};

UiRenderer::UiRenderer(Assets& assets) : Self(std::make_unique<Parts>(assets)) {}

UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(Ui& ui) {
  const Viewport view = ui.View();
  flat::ItemPainter painter(Self->Triangles, Self->Glyphs, Self->Pictures, view);
  Self->Triangles.Begin(view.Window);
  for (const ui::DrawItem& item : ui.DrawList()) {
    painter.Draw(item);
  }
  Self->Triangles.End();
  // This comes after End, as pending triangles may still use a texture that the cache would free.
  Self->Pictures.EndFrame();
}

}  // namespace host
