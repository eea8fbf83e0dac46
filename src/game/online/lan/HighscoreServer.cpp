/*
 * Ranks scores per script and takes a new one in two steps. A score request is ranked and answered
 * but not stored: its entry waits in the connection's memory until `OnAddScore` brings the name
 * and inserts it. A friends request uses that same entry, so it must follow a score request too.
 * The lists stay sorted from best to worst. They are loaded at construction, and the handlers
 * change them in memory only, until `SaveScores` writes them.
 */
#include "game/online/lan/HighscoreServer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "game/core/TableText.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace online {
namespace {

using core::Table;
using core::TableValue;
using ScoreList = HighscoreServer::ScoreList;

constexpr std::string_view ScoresFile = "Scores.dat";
constexpr std::size_t TopCount = 10;
constexpr std::size_t PodiumCount = 3;
/// A score from this place on is answered with the podium and its neighbours, in place of the top ten.
constexpr std::size_t FirstFarPlace = 7;
constexpr std::size_t NeighbourCount = 3;

// What a connection remembers: the entry of its last score request, and whether that is in the list yet.
constexpr const char* LastEntry = "Score";
constexpr const char* Entered = "Entered";

// NaN would break the order that the sort and the binary search rely on, so only finite scores
// count.
bool HasScore(const TableValue& entry) {
  const auto score = entry["Score"].Number();
  return score && std::isfinite(*score);
}

double ScoreOf(const TableValue& entry) { return entry["Score"].Number().value_or(0); }

bool IsBetter(const TableValue& one, const TableValue& other) { return ScoreOf(one) > ScoreOf(other); }

TableValue MakeEntry(TableValue name, double score, TableValue facebookId) {
  return Table{{"Name", std::move(name)}, {"Score", score}, {"FacebookID", std::move(facebookId)}};
}

TableValue PlaceHolderScore() { return MakeEntry("Unknown player", 0, 0); }

/// Behind every entry with the same score.
ScoreList::const_iterator PositionFor(const ScoreList& scores, const TableValue& entry) {
  // With 50, 40, 40, 10 a new 40 gets index 3, so whoever was entered first keeps the better
  // place.
  return std::upper_bound(scores.begin(), scores.end(), entry, IsBetter);
}

/// Whether an entry can still be read from three records deep, where the file keeps it.
bool FitsInFile(std::string_view entryText) {
  // The three levels are the table of scripts, the script's record and its `Scores`, as
  // `SaveScores` nests them.
  return !core::UnSerialize("{{{" + std::string(entryText) + "}}}").IsNil();
}

double GetFriendScore(const ScoreList& scores, const TableValue& facebookId) {
  // The list is sorted, so the first match is the friend's best score.
  const auto best = std::ranges::find_if(
      scores, [&](const TableValue& entry) { return entry["FacebookID"] == facebookId; });
  return best != scores.end() ? ScoreOf(*best) : 0;
}

/// Appends the entries at the places `start` to `end`, as far as there are any.
std::string SerializeScores(std::string data, const ScoreList& scores, std::size_t start, std::size_t end) {
  // Places count from 1. With ten scores, 8 to 13 gives only 8, 9 and 10.
  for (std::size_t place = start; place <= std::min(end, scores.size()); ++place) {
    Table entry = *scores[place - 1].Record();
    // The server gives out the places, whatever an entry says.
    entry.Set("Place", {});
    data = core::SerializeKVTable(std::move(data) + fmt::format("{{ Place = {},", place), entry) + " },";
  }
  return data;
}

}  // namespace

HighscoreServer::HighscoreServer(const platform::Services& host) : Server(host) {
  SetFunction("OnGetScores", std::bind_front(&HighscoreServer::OnGetScores, this));
  SetFunction("OnGetFriendsScores", std::bind_front(&HighscoreServer::OnGetFriendsScores, this));
  SetFunction("OnAddScore", std::bind_front(&HighscoreServer::OnAddScore, this));
  LoadScores();
}

void HighscoreServer::OnGetScores(Connection& connection, std::string_view data) {
  const TableValue entry = core::UnSerialize(data);
  const auto script = entry["Script"].Text();
  if (!script || !HasScore(entry) || !FitsInFile(data)) {
    Host.Log.Print("^1Dropped a malformed score request");
    return;
  }
  const ScoreList placeHolders(TopCount, PlaceHolderScore());
  // Only a script that is not known yet starts with the placeholders.
  StuntScores& stunt = Scripts.try_emplace(*script, StuntScores{placeHolders}).first->second;
  // Replacing the whole memory also drops the `Entered` mark, so each accepted request allows one
  // name.
  connection.Memory = {{LastEntry, entry}};
  ++stunt.PlayCount;
  // `AvgScore` holds the running sum of the scores, not their mean. A score that would make it
  // overflow is left out.
  if (const double sum = stunt.AvgScore + ScoreOf(entry); std::isfinite(sum)) {
    stunt.AvgScore = sum;
  }

  const ScoreList& scores = stunt.Scores;
  const auto place = static_cast<std::size_t>(PositionFor(scores, entry) - scores.begin()) + 1;
  // From place 7 on the two ranges cannot overlap: 1 to 3, then 4 to 9. The entry is not in the
  // list yet, so its place still shows the score that it would push down.
  std::string result = SerializeScores("{ ", scores, 1, place < FirstFarPlace ? TopCount : PodiumCount);
  if (place >= FirstFarPlace) {
    result = SerializeScores(std::move(result), scores, place - NeighbourCount, place + NeighbourCount - 1);
  }
  Host.Log.Print("send the result");
  Send(connection, "OnReceiveResults", result + " }");
}

void HighscoreServer::OnGetFriendsScores(const Connection& connection, std::string_view data) {
  const TableValue request = core::UnSerialize(data);
  const auto script = request["Script"].Text();
  if (!script) {
    Host.Log.Print("^1Dropped a malformed friends request");
    return;
  }
  const auto stunt = Scripts.find(*script);
  const TableValue own = connection.Memory.Get(LastEntry);
  if (stunt == Scripts.end() || own.IsNil()) {
    return;
  }

  // The player's row has the score of the last request, not an earlier best. It goes in first, so
  // the stable sort keeps it ahead of friends with an equal score.
  ScoreList scores{MakeEntry(own["Name"], ScoreOf(own), own["FacebookID"])};
  for (const TableValue& id : request["Friends"].Items()) {
    scores.push_back(MakeEntry("", GetFriendScore(stunt->second.Scores, id), id));
  }
  std::ranges::stable_sort(scores, IsBetter);
  Host.Log.Print("send the friends result");
  Send(connection, "OnReceiveFriendsResults", SerializeScores("{ ", scores, 1, scores.size()) + " }");
}

void HighscoreServer::OnAddScore(Connection& connection, std::string_view data) {
  const TableValue entry = connection.Memory.Get(LastEntry);
  if (entry.IsNil() || !connection.Memory.Get(Entered).IsNil()) {
    Host.Log.Print("^1Dropped a name that belongs to no score request");
    return;
  }
  connection.Memory.Set(Entered, true);
  entry.Record()->Set("Name", std::string(data));
  // The script is certain to be text, as `OnGetScores` remembers no other entry.
  ScoreList& scores = Scripts[*entry["Script"].Text()].Scores;
  // Searched again, since other connections may have added scores after the place was sent.
  scores.insert(PositionFor(scores, entry), entry);
}

void HighscoreServer::LoadScores() {
  const platform::OpenedFile file = Host.Files.OpenTyped(ScoresFile);
  const TableValue scripts = file.Reader ? core::UnSerialize(file.Reader->ReadString()) : TableValue();
  if (scripts.Record() == nullptr) {
    return;
  }
  for (const auto& [key, record] : scripts.Record()->Fields()) {
    if (const auto* script = std::get_if<std::string>(&key)) {
      ScoreList scores = record["Scores"].Items();
      // Entries without a finite score must go before the sort, which could not order them.
      std::erase_if(scores, std::not_fn(HasScore));
      std::ranges::stable_sort(scores, IsBetter);
      Scripts[*script] = {std::move(scores), record["PlayCount"].Number().value_or(0),
                          record["AvgScore"].Number().value_or(0)};
    }
  }
}

bool HighscoreServer::SaveScores() const {
  Table scripts;
  for (const auto& [script, stunt] : Scripts) {
    Table scores;
    double position = 0;
    for (const TableValue& entry : stunt.Scores) {
      // The keys run from 1 in the order of the places.
      scores.Set(++position, entry);
    }
    scripts.Set(script,
                Table{{"Scores", scores}, {"PlayCount", stunt.PlayCount}, {"AvgScore", stunt.AvgScore}});
  }
  return Host.Files.WriteTyped(
      ScoresFile, [&](platform::TypedWriter& file) { file.WriteString(core::Serialize(scripts)); });
}

}  // namespace online
