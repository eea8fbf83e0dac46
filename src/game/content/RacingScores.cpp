/*
 * Resolves a score's name through Steam when it has a user id, at construction and afresh on each
 * GetName call.
 */
#include "game/content/RacingScores.h"

#include <utility>

#include "platform/SteamBridge.h"

namespace content {

HighScore::HighScore(const platform::SteamBridge& steam, std::string name, std::optional<platform::UserId> id)
    : Name(id ? steam.UserName(*id) : std::move(name)), ID(id), Steam(&steam) {}

std::string HighScore::GetName() const { return ID ? Steam->UserName(*ID) : Name; }

}  // namespace content
