#pragma once

#include <memory>
#include <vector>

#include "game/frontend/garage/GarageScreen.h"
#include "platform/Files.h"

namespace content {
class Character;
}

namespace frontend {

/// Picks the driver and the outfit, and starts the run. The car stays in its preview behind the screen.
class CharacterSelect : public GarageScreen {
 public:
  explicit CharacterSelect(menu::Context& game);

  /// Opens the screen and has it load the selected driver.
  static void OpenWithPreview(menu::Context& game);
  /// The same for whoever does not come from car select: the selected car is put in its preview first.
  static void OpenWithPreviews(menu::Context& game);

 private:
  /// Empties the preview and starts loading the selected driver and outfit. `effect`, if any, plays as it
  /// shows.
  void LoadCharacter(std::string_view effect = {});
  void EmptyPreview();
  void ReleaseCharacterRender();
  void StartRace();
  [[nodiscard]] content::Character& Driver() const;

  content::GarageItem& Selected() const override;
  int RosterPosition() const override;
  void Choose(int position) override;
  int Skin() const override;
  int SkinCount() const override;
  bool IsSwatchBought(int skin) const override;
  void ChooseSkin(int skin) override;
  bool ReloadsOnClick() const override { return true; }
  void ShowSelection() override;
  std::string SalesInfo() const override;
  void GoBack() override;
  void GoOn() override { StartRace(); }
  void PreselectInShop(bool inPackage) override;
  void ReleasePreviews() override;

  static const Names DriverNames;

  const std::vector<content::Character*> Characters_Sorted;
  std::unique_ptr<platform::BundleLoad> PendingLoad;
};

}  // namespace frontend
