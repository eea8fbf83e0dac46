#pragma once

#include <vector>

#include "platform/Textures.h"

namespace menu {

/// Where the player left the help screen and the extras. Positions count from 0.
struct ExtrasSelection {
  int HelpMenuSelection = 0;
  int ExtrasMenuSelection = 0;

  /// How far the statistics are scrolled, and how far the player wants them.
  double ExtrasStatsPosY = 0;
  double ExtrasStatsPosY_user = 0;

  int ExtrasArtGallerySelectionRow = 0;
  int ExtrasArtGallerySelectionColumn = 0;
  /// Held from the gallery's opening until its Back.
  std::vector<platform::Texture> ArtTextures;
  /// Counts from 1.
  int SelectedArtImage = 1;
};

}  // namespace menu
