#pragma once

#include <string>

#include "game/content/GarageItem.h"

namespace content {

/// A driver. Its `Name` is the model's path, such as "Characters\Player10", and its paints are outfits.
class Character final : public GarageItem {
 public:
  Character(const Environment& environment, const std::string& model, int skinCount = 1, bool owned = false,
            int chapterNumber = 0);

  /// The model's bare name.
  std::string RealName;
  /// The selected outfit, from 0. Not saved.
  int Skin = 0;
  int SkinCount;
  /// Runs started with this driver. Not saved.
  int PlayCount = 0;
};

}  // namespace content
