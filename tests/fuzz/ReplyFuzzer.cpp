// Whatever the game server answers, the game gets sound ids, places and scores, and can show the names.
#include <cmath>

#include "fuzz/Fuzzer.h"
#include "fuzz/Machine.h"
#include "game/online/server/HighscoreClient.h"
#include "host/ui/Ui.h"

namespace {

void Show(const std::vector<online::ScoreRow>& rows, host::Ui& layouts) {
  for (const online::ScoreRow& row : rows) {
    // A missing place counts as 1 and passes, so that just a place that was sent can fail: 0 or -3
    // does, and so does a score that is infinite or not a number.
    fuzz::Require(std::isfinite(row.Score) && row.Place.value_or(1) > 0, "a row has sound numbers");
    layouts.ShowMessage(row.Name.value_or(""), row.FacebookID);
    std::ignore = layouts.DrawList();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  host::Host& host = fuzz::Machine::ForNextInput().Host;
  online::HighscoreClient client(host.Services());
  // Both functions are set before `Receive`, so that they are there for whatever the reply calls.
  // A reply that calls neither tests no more than that the client gets through it.
  client.SetFunction("OnReceiveUser", [](const core::TableValue& reply) {
    fuzz::Require(online::ReadUserId(reply).value_or(1) > 0, "a user id is positive");
  });
  client.SetFunction("OnReceiveResults", [&host](const core::TableValue& reply) {
    const online::ScoreLists lists = online::ReadScoreLists(reply);
    Show(lists.Scores, host.Layouts());
    Show(lists.FriendsScores, host.Layouts());
  });
  client.Receive({data, size});
  return 0;
}
