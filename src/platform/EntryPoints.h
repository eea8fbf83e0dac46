#pragma once

#include "platform/Handle.h"
#include "platform/MenuEvents.h"
#include "platform/OnlineEvents.h"
#include "platform/ProgramEvents.h"
#include "platform/RunEvents.h"

namespace platform {

/// Everything the host calls in the game. Calls on a part that the game has not filled in do nothing.
struct EntryPoints {
  Handle<ProgramEvents> Program;
  Handle<MenuEvents> Menu;
  Handle<ConsoleEvents> Console;
  Handle<RunEvents> Run;
  Handle<ObjectHooks> Objects;
  Handle<FacebookEvents> Facebook;
  Handle<SteamEvents> Steam;
  Handle<LobbyEvents> Lobby;
};

}  // namespace platform
