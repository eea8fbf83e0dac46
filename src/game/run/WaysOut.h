#pragma once

namespace menu {
struct Context;
}

/// The ways out of a run that the pause menu, the results and the highscores share.
namespace run {

/// To stunt select, or to chapter select from the tutorial.
void LeaveForMenus(const menu::Context& game);

/// Whether the chapter has an open stunt after the one in play.
[[nodiscard]] bool NextStuntIsOpen(const menu::Context& game);
/// To car select for that stunt; without one it does nothing.
void LeaveForNextStunt(const menu::Context& game);

}  // namespace run
