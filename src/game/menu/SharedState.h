#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/menu/ExtrasSelection.h"
#include "game/menu/ShopSelection.h"
#include "platform/Files.h"
#include "platform/Garage.h"
#include "platform/Textures.h"
#include "platform/UserId.h"

namespace content {
class Chapter;
class Mission;
}  // namespace content

namespace menu {

/// The pictures that several screens use.
struct MenuTextures {
  platform::Texture Tex_FlashGlow;
  platform::Texture Tex_PijlLinks;
  platform::Texture Tex_PijlRechts;
  platform::Texture Logos[2];
};

/// What screens remember from one visit to the next. A layout reload sets it back.
struct ScreenMemory {
  ShopSelection Shop;
  ExtrasSelection Extras;
  /// The position that stunt select showed last.
  int RaceSelectSelection = 0;
};

/// A preview's load in flight, and the loads it replaced or that were cancelled. Those still arrive, but
/// only the pending one is shown.
struct PreviewLoads {
  std::unique_ptr<platform::BundleLoad> Pending;
  std::vector<std::unique_ptr<platform::BundleLoad>> Cancelled;
};

/// The state that screens of several folders share. None of it is saved.
struct SharedState : ScreenMemory {
  MenuTextures Textures;

  /// The garage previews at "Player1" and "PlayerCharacter1".
  std::unique_ptr<platform::GaragePreview> CarRender;
  std::unique_ptr<platform::GaragePreview> CharacterRender;
  /// Car select's loads; the pending one may complete behind driver select.
  PreviewLoads CarLoad;

  /// While set, leaving a run leads to chapter select. The other two are what was current before.
  bool TutorialMode = false;
  content::Chapter* Tutorial_PrevActiveChapter = nullptr;
  content::Mission* Tutorial_PrevActiveRace = nullptr;

  /// The lobby of a multiplayer run, and its server: the only user whose commands the run obeys.
  platform::LobbyId Lobby = 0;
  platform::UserId LobbyServer = 0;

  /// The virtual width as the last screen that cares found it.
  double Resolutie = 0;
  /// The display's modes and then "Window" or "Desktop", as the program found them at its start.
  std::vector<std::string> VideoModes;
  /// The translation key of the steering choice.
  std::string ChoosenControls;
  /// Loaded on demand; dropped before a level load to have it loaded anew.
  platform::Texture LoadingScreen;
};

}  // namespace menu
