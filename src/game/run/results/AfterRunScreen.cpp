/*
 * Gives the screens after a run their shared handling of buttons. A press on one of the listed
 * buttons selects it, and the release queues Goto with the item's id, which restarts the run or
 * leaves for the next stunt. Other ids do nothing in Goto here.
 */
#include "game/run/results/AfterRunScreen.h"

#include "game/menu/ButtonRow.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Navigator.h"
#include "game/run/RunContext.h"
#include "game/run/WaysOut.h"

namespace run {

AfterRunScreen::AfterRunScreen(RunContext& run, menu::ScreenId id, std::string_view layout,
                               std::shared_ptr<RunResult> result)
    : ListScreen(run.Game, id, layout), Run(run), Result(std::move(result)) {}

void AfterRunScreen::MouseClick(const platform::Item& item, platform::Point /*position*/) {
  if (const std::string id = item->Id(); id == "back" || id == "proceed" || id == "retry") {
    Items.SetSelection(item);
  }
}

void AfterRunScreen::MouseRelease(const platform::Item& item, platform::Point /*position*/) {
  // Leaving ends the screen's scope, and with it any further release that is waiting here.
  if (const std::string id = item->Id(); !id.empty()) {
    // The id is captured by value, because the local string is gone when the deferred call runs on
    // the game thread.
    Lifetime.Defer(Game.GameThread, [this, id] { Goto(id); });
  }
}

void AfterRunScreen::Goto(std::string_view id) {
  if (id == "retry") {
    Game.Navigator.RestartRun();
  } else if (id == "next") {
    LeaveForNextStunt(Game);
  }
}

void AfterRunScreen::AddRetryButton() {
  menu::AddButton(Items, Main, {"RetryButton", menu::templates::ButtonCenter}, "retry", "button_play_again");
}

void AfterRunScreen::ShowNextTrackButton() {
  // Without an open next stunt the button is not added at all, so "next" cannot be chosen from it.
  if (NextStuntIsOpen(Game)) {
    menu::AddButton(Items, Main, menu::ProceedSlot, "next", "menu_nextTrack");
  }
}

void AfterRunScreen::Refuse() const { Game.PlaySound("False.wav"); }

void AfterRunScreen::Replace(std::unique_ptr<MenuScreen> screen) {
  // The fade starts while this screen is still the active menu, before the new one takes its
  // place.
  FadeOut();
  Game.Menus.SetActiveMenu(std::move(screen));
}

}  // namespace run
