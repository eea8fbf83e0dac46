#pragma once

#include "game/run/results/AfterRunScreen.h"

namespace run {

/// The results of a run: its breakdown, its medal or highscore, what it unlocked and its coins. The first
/// screen made for a run also counts its win or loss and pays it.
class RaceResultsHurlbolt : public AfterRunScreen {
 public:
  RaceResultsHurlbolt(RunContext& run, std::shared_ptr<RunResult> result);

  void Refresh() override { SwitchTo<RaceResultsHurlbolt>(); }
  /// While an unlock message shows, a click only moves on to the next one.
  void MouseClick(const platform::Item& item, platform::Point position) override;
  void MouseRelease(const platform::Item& item, platform::Point position) override;
  void OnReceiveResults() override;
  void OnConnectFailed() override;

 private:
  void Goto(std::string_view id) override;
  void ShowBanner();
  /// Adds the rows of the breakdown.
  void ShowMenu();
  void CountRun();
  void PostGoldMedal();
  /// Shows the next unlock message, or closes their panel.
  void ShowNextUnlock();
  /// Shows the row for the score upload's outcome, and nothing while that is still open.
  void ShowButtons();
  void ShowOfflineButtons();
  void ShowOnlineButtons();
  /// Refuses unless the server has answered.
  void ShowHighscoreMenu();
  /// Empties the list and the button panels named; a button in another panel stays, for the pointer.
  void StartButtonRow(std::initializer_list<std::string_view> panels);

  bool PopupVisible = false;
  /// The press that was spent on an unlock message is not released on a button.
  bool PressedOnPopup = false;
  core::Thread TimeOutThread;
};

}  // namespace run
