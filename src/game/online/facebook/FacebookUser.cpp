/*
 * Turns the bridge's text record into a user: a field without text becomes an empty string, and
 * `HighscoresID` stays unset.
 */
#include "game/online/facebook/FacebookUser.h"

#include "game/core/TableText.h"
#include "game/online/server/Protocol.h"

namespace online {

FacebookUser ReadFacebookUser(std::string_view text) {
  const core::TableValue user = core::UnSerialize(text);
  return {.id = ReadFacebookId(user["id"]),
          .name = user["name"].Text().value_or(""),
          .gender = user["gender"].Text().value_or(""),
          .picture = user["picture"].Text().value_or("")};
}

}  // namespace online
