/*
 * Defines the scene renderer with empty bodies, so Draw leaves the picture unchanged.
 */
#include "host/render/SceneRenderer.h"

namespace host {

struct SceneRenderer::Passes {};
SceneRenderer::SceneRenderer(const Assets&) {}
SceneRenderer::~SceneRenderer() = default;
void SceneRenderer::Draw(const Scene&, const SceneOptions&) {}

}  // namespace host
