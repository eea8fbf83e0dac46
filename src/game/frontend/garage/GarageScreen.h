#pragma once

#include <string>

#include "game/frontend/ArrowButtons.h"
#include "game/frontend/ProceedOrShop.h"
#include "game/menu/MenuScreen.h"
#include "game/menu/ShopSelection.h"

namespace content {
class GameMode;
class GarageItem;
}  // namespace content

namespace frontend {

/// What car select and driver select share: a strip of the roster, a strip of the selected one's skins
/// (paints or outfits), the preview between them, and the way to the shop for whatever is not owned.
///
/// The choice itself is kept in the content. The display follows it at the next step of the game's clock.
class GarageScreen : public menu::MenuScreen {
 public:
  void Up() override { NextSkin(); }
  void Down() override { PrevSkin(); }
  void Left() override { StepRoster(-1); }
  void Right() override { StepRoster(1); }
  void Back() override;
  void Proceed() override;

  void MouseClick(const platform::Item& item, platform::Point position) override;
  void MouseRelease(const platform::Item& item, platform::Point position) override;
  void MouseDeactivate(const platform::Item& item) override;

 protected:
  static constexpr std::string_view SkinSound = "CarSkin_Clicked.wav";

  /// The names in which the two screens differ.
  struct Names {
    menu::ScreenId Screen;
    /// Where the preview stands, and the shop's category for what comes in no package.
    std::string_view Target;
    menu::ShopCategory SoldSingly;
    std::string_view CenterTemplate;
    /// The children of the skin strip: the whole, its backdrop and the swatches' panel.
    std::string_view Skins;
    std::string_view SkinsPanel;
    std::string_view SkinItems;
    std::string_view SwatchId;
    std::string_view SwatchPicture;
    /// The texts for a chapter's reward, bought or not. Their slot takes the chapter's number.
    std::string_view LockedInfo;
    std::string_view NotBoughtLockedInfo;
  };

  GarageScreen(menu::Context& game, const Names& names);

  /// Brings the display up to date at the clock's next step.
  void ScheduleRefresh();
  /// The selected skin's position among the `ShopPaints`.
  [[nodiscard]] int SkinPosition() const;
  [[nodiscard]] bool SkinBought() const;
  /// Whether the selection is the player's to start with.
  [[nodiscard]] bool Ready() const;

  [[nodiscard]] virtual content::GarageItem& Selected() const = 0;
  [[nodiscard]] virtual int RosterPosition() const = 0;
  /// Selects and loads the entry at a position of `Roster`.
  virtual void Choose(int position) = 0;

  [[nodiscard]] virtual int Skin() const = 0;
  [[nodiscard]] virtual int SkinCount() const = 0;
  [[nodiscard]] virtual bool IsSwatchBought(int skin) const = 0;
  /// Selects and loads a skin.
  virtual void ChooseSkin(int skin) = 0;

  /// Whether a click on the entry or the swatch that is selected already loads it again.
  [[nodiscard]] virtual bool ReloadsOnClick() const = 0;
  /// The part of the refresh that is the screen's own.
  virtual void ShowSelection() = 0;
  /// Whether the selected skin, not owned, is worth the "for sale" banner.
  [[nodiscard]] virtual bool SkinOnSale() const { return true; }
  /// Where the selection is sold; may be empty.
  [[nodiscard]] virtual std::string SalesInfo() const = 0;

  virtual void GoBack() = 0;
  virtual void GoOn() = 0;
  /// Preselects the car or driver in the shop, within its theme package or by itself.
  virtual void PreselectInShop(bool inPackage) = 0;
  virtual void ReleasePreviews() = 0;

  content::GameMode& Mode;
  /// One tile for each car or driver, added by the screen itself.
  menu::ItemList Roster{Game};

 private:
  void Goto(std::string_view id);
  void StepRoster(int direction);
  void NextSkin() { StepSkin(1); }
  void PrevSkin() { StepSkin(-1); }
  void StepSkin(int direction);
  void ResetSkin(int skin);
  void SkinPanelFlash();
  [[nodiscard]] bool OffersSkins() const;
  void JumpToShop();

  void RefreshDisplay();
  void ShowInfo();
  void ShowSwatches();

  const Names& Own;
  const platform::Item SkinsPanel = Menu->Child(Own.SkinsPanel);
  const platform::Item NewCarPanel = Menu->Child("NewCarPanel");
  /// The buttons.
  menu::ItemList Items{Game};
  ArrowButtons Arrows;
  ProceedOrShop WayOn{Game, Menu};
  menu::ItemList Swatches{Game};
};

}  // namespace frontend
