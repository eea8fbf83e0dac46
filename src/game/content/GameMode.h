#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/Car.h"
#include "game/content/Chapter.h"
#include "game/content/ModeOptions.h"
#include "game/content/ShopPackage.h"

namespace content {

/// The player's choice within one car class. Not saved.
struct ClassSelection {
  content::Car* Car = nullptr;
  /// The paint counter of each car, by its name.
  std::map<std::string, int> Skin;
  int Tuning = 0;
};

/// One mode of play: its cars, chapters, packages and options.
class GameMode final : public ModeOptions, public core::SavegameRecord {
 public:
  /// `save` writes the whole progress; a win calls it.
  GameMode(const Environment& environment, const std::string& name, std::function<void()> save);

  void PrintCarClasses() const;
  void PrintCars() const;
  [[nodiscard]] std::string GetLapCount() const;

  /// The first class added is the selected one. The selection operations need one.
  void AddCarClass(CarClass& carClass);
  [[nodiscard]] ClassSelection& GetClassSelection();
  [[nodiscard]] Car* GetSelectedCar();
  void SetSelectedCar(Car* car);
  /// The selected car's paint counter, not reduced to its number of paints.
  [[nodiscard]] int GetSelectedSkin();
  [[nodiscard]] const Tuning& GetSelectedTuning();

  ShopPackage& AddBundle(ShopPackage& package);
  ShopPackage& AddPackage(ShopPackage& package);
  ShopPackage& AddPaintPackage(ShopPackage& package);
  ShopPackage& AddSkinPackage(ShopPackage& package);

  /// The theme package still for sale that holds the chapter, or null.
  [[nodiscard]] ShopPackage* GetPackage(const Chapter& chapter) const;
  /// The position, from 0 and among the `Packages` still for sale, of the one that holds it.
  [[nodiscard]] std::optional<int> GetPackageIndex(const Chapter& chapter) const;
  [[nodiscard]] std::optional<int> GetPackageIndex(const GarageItem& carOrDriver) const;
  /// The same among the `PaintPackages`, for a paint or an outfit counted from 0.
  [[nodiscard]] std::optional<int> GetPaintPackageIndex(const GarageItem& carOrDriver, int paintIndex) const;

  /// Appends a new chapter; the first becomes `ActiveChapter`.
  Chapter& AddChapter(const std::string& name);
  /// Counts from 0; null outside the list.
  [[nodiscard]] Chapter* GetChapter(int index) const;
  /// The chapter of that name, else the first.
  [[nodiscard]] Chapter* FindChapter(std::string_view name) const;
  /// The active chapter's active stunt, or null.
  [[nodiscard]] Mission* CurrentStunt() const;

  void LoadTextures();
  void UnloadTextures();

  /// Opens the stunt of that name, announcing it if it was closed.
  void UnlockRace(std::string_view name);
  /// Records a finished run of the current stunt and tells whether it won. A win unlocks and saves.
  /// With `testOnly` it does all that but counts neither a win nor a loss.
  bool Win(int place, double score, bool testOnly);
  [[nodiscard]] int GetUniqueWinCount() const;
  [[nodiscard]] int GetWinCount() const;
  [[nodiscard]] int GetLoseCount() const;

  void Read(platform::TypedReader& file) override;
  void Write(platform::TypedWriter& file) const override;

  std::string Name;
  /// Translation keys.
  std::string Title;
  std::string Description;
  platform::Texture Image;
  std::vector<CarClass*> CarClasses;
  /// One for each of `CarClasses`.
  std::vector<ClassSelection> CarClassSelection;
  CarClass* SelectedClass = nullptr;
  std::vector<Chapter*> Chapters;
  Chapter* ActiveChapter = nullptr;
  std::vector<ShopPackage*> Bundles;
  std::vector<ShopPackage*> Packages;
  /// The paint packs, then the outfit packs.
  std::vector<ShopPackage*> PaintPackages;
  std::vector<ShopPackage*> SkinPackages;
  /// Translated.
  std::string LoadingText;
  std::string RaceUnlockText = "NEW_RACE_UNLOCKED";
  /// Runs started. Not saved.
  int PlayCount = 0;
  bool RestrictedCars = false;
  /// Set on the copies in `Content::MPGameModes`.
  bool MP = false;

  /// Makes and installs the mode's run HUD. Filled in by whoever owns the HUD.
  std::function<void()> CreateHUD;
  /// Runs on each win once every stunt has been won; may be empty.
  std::function<void()> Won;

 private:
  const Environment& Env;
  std::function<void()> Save;
  std::vector<std::unique_ptr<Chapter>> OwnedChapters;
};

}  // namespace content
