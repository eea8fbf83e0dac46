#pragma once

namespace menu {

class MenuScreen;

/// Keeps the two edge panels of the active screen in place and fades the logo, which all screens share.
class EdgePanels {
 public:
  /// How much of each panel shows.
  static constexpr double ScrapSliderOffset = 48;

  void ScrapUpdate(const MenuScreen& screen, double elapsedTime);

  void EnableScrapSliders() { ScrapSliderTravel = 204; }
  void DisableScrapSliders() { ScrapSliderTravel = 288; }

  double ScrapSliderTravel = 304;

 private:
  double LogoFade = 0;
  /// The delay before the logo fades in is over at 1.
  double LogoWait = 0;
};

}  // namespace menu
