#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/menu/ListScreen.h"
#include "game/run/Player.h"

namespace run {

class RunUploads;
struct RunContext;

/// A finished run, as the results and the highscores pass it between them.
struct RunResult {
  std::vector<FinalPlayer> Players;
  std::shared_ptr<const run::Player> Player;
  std::shared_ptr<RunUploads> Uploads;
  /// Set when the run is counted and paid, which happens once.
  std::optional<bool> Won;
};

/// What the results and the highscores have in common: buttons that act on the pointer only, a frame after
/// their release, and lead to a retry or to the next stunt.
class AfterRunScreen : public menu::ListScreen {
 public:
  void Proceed() override {}
  void Back() override { Refuse(); }
  void MouseClick(const platform::Item& item, platform::Point position) override;
  void MouseRelease(const platform::Item& item, platform::Point position) override;

 protected:
  AfterRunScreen(RunContext& run, menu::ScreenId id, std::string_view layout,
                 std::shared_ptr<RunResult> result);

  /// Knows "retry" and "next".
  void Goto(std::string_view id) override;
  void AddRetryButton();
  /// Adds nothing unless the next stunt is open.
  void ShowNextTrackButton();
  void Refuse() const;

  /// Fades this screen out and makes another of the same run the active one.
  template <class Screen>
  void SwitchTo() {
    Replace(std::make_unique<Screen>(Run, Result));
  }

  RunContext& Run;
  const std::shared_ptr<RunResult> Result;

 private:
  void Replace(std::unique_ptr<MenuScreen> screen);
};

}  // namespace run
