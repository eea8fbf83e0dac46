/*
 * Picks the screen that follows a run and leaves through the navigator, moving the chapter on
 * first when the next stunt is wanted.
 */
#include "game/run/WaysOut.h"

#include "game/content/Content.h"
#include "game/menu/Context.h"
#include "game/menu/Navigator.h"
#include "game/menu/SharedState.h"

namespace run {

void LeaveForMenus(const menu::Context& game) {
  game.Navigator.LeaveRun(game.Shared.TutorialMode ? menu::ScreenId::ChapterSelect
                                                   : menu::ScreenId::RaceSelect);
}

bool NextStuntIsOpen(const menu::Context& game) {
  const content::Chapter* chapter = game.Content.CurrentChapter();
  // No current chapter and no following stunt both end up as null here, which reads as not open.
  const content::Mission* next = chapter ? chapter->FollowingRace() : nullptr;
  return next && next->Available;
}

void LeaveForNextStunt(const menu::Context& game) {
  if (NextStuntIsOpen(game)) {
    // NextStuntIsOpen has already ruled out a null chapter. ActiveRace has to change before
    // LeaveRun, or car select would open for the stunt just played.
    content::Chapter& chapter = *game.Content.CurrentChapter();
    chapter.ActiveRace = chapter.FollowingRace();
    game.Navigator.LeaveRun(menu::ScreenId::CarSelect);
  }
}

}  // namespace run
