/*
 * Defines the UI renderer with empty bodies, so Draw does nothing.
 */
#include "host/render/UiRenderer.h"

namespace host {

struct UiRenderer::Parts {};
UiRenderer::UiRenderer(Assets&) {}
UiRenderer::~UiRenderer() = default;
void UiRenderer::Draw(Ui&) {}

}  // namespace host
