#pragma once

namespace content {

class Content;
class GameMode;

// The builders of the catalogue, in the order in which they run: each refers to what the earlier ones made.
// The savegame holds everything by its position in their tables, so reordering rows breaks saved games.

void AddCars(Content& content);
void AddDrivers(Content& content);
/// Gives `mode` the options, car class, chapters and stunts of the stunt campaign.
void AddCampaign(Content& content, GameMode& mode);
void AddPackages(Content& content);
void AddUpgrades(Content& content);

}  // namespace content
