/*
 * Sets up a driver from its model name, deriving its path, translation keys and outfits.
 */
#include "game/content/Character.h"

namespace content {

Character::Character(const Environment& environment, const std::string& model, int skinCount, bool owned,
                     int chapterNumber)
    : GarageItem(environment, model,
                 {.LogName = "Character",
                  .LookupLogName = "Character",
                  .UnlockMessage = "NEW_CHARACTER_UNLOCKED",
                  .PictureFolder = "Menu\\Images\\Shop\\Characters",
                  .PaintInfix = "_Skin",
                  .Price = 2000}),
      RealName(model),
      SkinCount(skinCount) {
  // Name becomes a path here, so RealName keeps the bare model for lookups.
  Name = "Characters\\" + model;
  Title = model + "_name";
  Description = model + "_description";
  Bought = owned;
  ChapterUnlockInt = chapterNumber;
  // Paints count from 1, while Skin counts from 0: three skins give paints 1, 2 and 3.
  for (int outfit = 1; outfit <= skinCount; ++outfit) {
    Paints.push_back(outfit);
  }
}

}  // namespace content
