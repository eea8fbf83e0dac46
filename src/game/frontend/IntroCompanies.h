#pragma once

#include <string>
#include <vector>

#include "game/menu/MenuScreen.h"

namespace frontend {

/// The splash: the partner's mark, then a collage that flies in around the maker's. A press cuts a long wait
/// short, or else hurries the collage. At its end the game is loaded.
class IntroCompanies : public menu::MenuScreen {
 public:
  explicit IntroCompanies(menu::Context& game);

  void Back() override { Skip(); }
  void Proceed() override { Skip(); }
  void MouseRelease(const platform::Item& /*item*/, platform::Point /*position*/) override { Skip(); }

 private:
  core::Task Play();
  void Skip();
  void MoveImage(std::size_t index);
  /// The seconds between two pieces of the collage.
  [[nodiscard]] double WaitTimer() const { return Wait ? 0.16 : 0.02; }
  /// Plays a sound after a delay, outside the effects group.
  void CreateSound(double delay, const std::string& fileName);

  platform::Item Image;
  std::vector<platform::Item> CollagePlaatjes;
  platform::Item MakerLogo;
  core::Thread Sequence;
  bool Skippable = false;
  /// Cleared by a press to hurry the collage.
  bool Wait = true;
};

}  // namespace frontend
