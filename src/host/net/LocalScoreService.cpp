/*
 * Answers the game server's requests from an SQLite file, with replies written as text. Answer
 * decodes the form, picks a handler by path and turns a database error into a log line and no
 * reply. The handlers reach the file through Scores, which opens it and creates its tables on
 * first use. After an error the database is dropped, so the next request that needs it opens it
 * afresh.
 */
#include "host/net/LocalScoreService.h"

#include <fmt/core.h>

#include <set>

#include "host/system/Parsing.h"
#include "platform/Log.h"

namespace host {
namespace {

constexpr int ListLength = 10;

// A percent sign and two hex digits become one byte, so "%41b" gives "Ab". Where no number can be
// read, the sign stays as it is; after a sign at the very end, substr yields an empty view.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = text[at] == '%' ? ParseNumber<unsigned char>(text.substr(at + 1, 2), 16) : std::nullopt;
    decoded += byte ? static_cast<char>(*byte) : text[at];
    at += byte ? 2 : 0;
  }
  return decoded;
}

std::map<std::string, std::string> ReadForm(std::string_view text) {
  std::map<std::string, std::string> form;
  while (!text.empty()) {
    const std::string_view pair = text.substr(0, text.find('&'));
    if (const auto equals = pair.find('='); equals != std::string_view::npos) {
      form[std::string(pair.substr(0, equals))] = PercentDecoded(pair.substr(equals + 1));
    }
    // For "a=1&b=2" the first pass removes 4 characters. The last pair has no separator behind it,
    // so the minimum removes 3 instead of 4.
    text.remove_prefix(std::min(pair.size() + 1, text.size()));
  }
  return form;
}

/// A text as a reply holds it; whatever could end it early is written as a decimal escape.
std::string ReplyText(std::string_view text) {
  std::string quoted = "\"";
  for (const unsigned char c : text) {
    // The escape has three digits so that a digit following in the text is not read as part of it:
    // a line feed before a 5 becomes \0105.
    quoted +=
        c < ' ' || c == '"' || c == '\\' ? fmt::format("\\{:03}", c) : std::string(1, static_cast<char>(c));
  }
  return quoted + '"';
}

std::optional<std::int64_t> UserIdOf(const std::string& text) {
  const auto id = ParseNumber<std::int32_t>(text);
  return id && *id > 0 ? std::optional<std::int64_t>(*id) : std::nullopt;
}

}  // namespace

std::optional<std::string> LocalScoreService::Answer(std::string_view path, std::string_view form) {
  Form fields = ReadForm(form);
  try {
    if (path == "/gms/vudevedizurired/OnGetUser.php") {
      return GetUser(fields);
    }
    if (path == "/gms/vudevedizurired/OnAddScore2.php") {
      return AddScore(fields);
    }
    if (path == "/gms/vudevedizurired/OnAddScriptStats.php") {
      return "{ }";
    }
  } catch (const Database::Error& error) {
    Log.Print(fmt::format("^1{}: {}", File, error.what()));
    Opened.reset();
  }
  return std::nullopt;
}

Database& LocalScoreService::Scores() {
  // Opened is set before the statements below run. If one of them throws, Answer resets it, so a
  // half-prepared database is not used again.
  if (!Opened) {
    Opened.emplace(File);
    // With a write-ahead log a commit need not wait for the disk, and so does not hold up the frame.
    Opened->Query("PRAGMA journal_mode = WAL");
    Opened->Query("PRAGMA synchronous = NORMAL");
    Opened->Query(
        "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, name TEXT, facebook_id TEXT UNIQUE)");
    Opened->Query(
        "CREATE TABLE IF NOT EXISTS scores "
        "(stunt TEXT NOT NULL, user_id INTEGER NOT NULL, score REAL NOT NULL, PRIMARY KEY (stunt, user_id))");
  }
  return *Opened;
}

std::string LocalScoreService::GetUser(Form& form) {
  // The Facebook id goes before the user id, and that before the name. Looking up a missing field
  // adds it as empty, and references into a map stay valid meanwhile.
  const std::string& name = form["Name"];
  std::vector<Database::Row> user;
  if (const std::string& facebookId = form["FacebookID"]; !facebookId.empty()) {
    user = Scores().Query(
        "INSERT INTO users (facebook_id, name) VALUES (?1, ?2) "
        "ON CONFLICT (facebook_id) DO UPDATE SET name = ?2 RETURNING id",
        {facebookId, name});
  } else if (const auto id = UserIdOf(form["UserID"])) {
    // The savegame may outlive this file; its owner must still be able to log in.
    Scores().Query("INSERT OR IGNORE INTO users (id) VALUES (?1)", {*id});
    user = {{std::to_string(*id)}};
  } else if (!name.empty()) {
    // Names are matched only among users without a Facebook id, so a bare name does not log in to
    // an account that has one.
    user = Scores().Query("SELECT id FROM users WHERE name = ?1 AND facebook_id IS NULL", {name});
    if (user.empty()) {
      user = Scores().Query("INSERT INTO users (name) VALUES (?1) RETURNING id", {name});
    }
  }
  return fmt::format(R"({{ Function = "OnReceiveUser", User = {{ ID = {} }} }})",
                     user.empty() ? "nil" : user[0][0]);
}

std::optional<std::string> LocalScoreService::AddScore(Form& form) {
  const std::string& stunt = form["Script"];
  const auto asker = UserIdOf(form["UserID"]);
  const auto score = ParseNumber<double>(form["Score"]);
  if (stunt.empty() || !asker || !score) {
    return std::nullopt;
  }
  std::set<std::string> friends;
  // Reading stops at the first gap: with Friend0, Friend1 and Friend3, the last one is not seen.
  for (int i = 0; form.contains(fmt::format("Friend{}", i)); ++i) {
    friends.insert(form[fmt::format("Friend{}", i)]);
  }

  // The better score stays. An update keeps the rowid, so among equal scores the ranking below
  // puts first whoever entered the stunt first.
  Scores().Query("INSERT INTO scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET score = max(score, ?3)",
                 {stunt, *asker, *score});
  const auto ranking = Scores().Query(
      "SELECT name, score, facebook_id, user_id = ?2 FROM scores LEFT JOIN users ON id = user_id "
      "WHERE stunt = ?1 ORDER BY score DESC, scores.rowid",
      {stunt, *asker});

  std::string everyone;
  std::string amongFriends;
  int place = 0;
  int placeAmongFriends = 0;
  for (const Database::Row& row : ranking) {
    const std::string& facebookId = row[2];
    const bool isAsker = row[3] == "1";
    const auto entry = [&](int rank) {
      return fmt::format("{{ Place = {}, Name = {}, Score = {}, FacebookID = {}, LocalUser = {} }}, ", rank,
                         row[0].empty() ? "nil" : ReplyText(row[0]), row[1],
                         facebookId.empty() ? "0" : ReplyText(facebookId), isAsker);
    };
    // Each row is counted, listed or not: an asker in 14th place becomes the eleventh entry, with
    // Place 14.
    if (++place <= ListLength || isAsker) {
      everyone += entry(place);
    }
    if (isAsker || (!facebookId.empty() && friends.contains(facebookId))) {
      amongFriends += entry(++placeAmongFriends);
    }
  }
  return fmt::format(R"({{ Function = "OnReceiveResults", Scores = {{ {}}}, FriendsScores = {{ {}}} }})",
                     everyone, amongFriends);
}

}  // namespace host
