#pragma once

namespace menu {

struct Context;

/// Loads the pictures in `SharedState::Textures` and those of every upgrade's levels.
void LoadTextures(Context& game);
void UnloadTextures(Context& game);

}  // namespace menu
