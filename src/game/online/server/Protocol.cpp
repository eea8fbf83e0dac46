/*
 * Writes the game server's requests as percent-encoded form texts and reads its table replies into
 * ids and score rows. Each form function chains calls of Form::Add and takes the collected Text.
 * The readers raise no error for a bad field: a wrong type or range turns into nothing, zero,
 * false or an empty text, so callers test the result instead. No state is kept between calls.
 */
#include "game/online/server/Protocol.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/Text.h"

namespace online {
namespace {

// A whole number is written with all its digits, so 1e15 goes out as 1000000000000000 and without
// an exponent; other numbers are left to NumberText.
std::string WireNumber(double number) {
  return number == std::floor(number) ? fmt::format("{:.0f}", number) : core::NumberText(number);
}

class Form {
 public:
  // Only the value is encoded, so a key must consist of plain characters. After "UserID=7", adding
  // Name with "A b" gives "UserID=7&Name=A%20b".
  Form& Add(std::string_view key, std::string_view value) {
    Text += fmt::format("{}{}=", Text.empty() ? "" : "&", key);
    for (const char c : value) {
      const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         c == '-' || c == '_' || c == '.' || c == '~';
      // The cast matters where char is signed: byte C3 would otherwise be formatted as a negative
      // number instead of %C3.
      Text += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return *this;
  }

  Form& Add(std::string_view key, double number) { return Add(key, WireNumber(number)); }

  std::string Text;
};

std::optional<int> PositiveWhole(const core::TableValue& value) {
  const double number = value.Number().value_or(0);
  // The range is tested before the cast, since converting a double that does not fit an int is
  // undefined. NaN slips through both range tests but differs from its own floor, so it ends as
  // nothing, like 0 or 7.5.
  if (number < 1 || number > std::numeric_limits<std::int32_t>::max() || number != std::floor(number)) {
    return std::nullopt;
  }
  return static_cast<int>(number);
}

std::vector<ScoreRow> ReadRows(const core::TableValue& list) {
  std::vector<ScoreRow> rows;
  for (const core::TableValue& entry : list.Items()) {
    if (entry.Record() != nullptr) {
      const double score = entry["Score"].Number().value_or(0);
      rows.push_back({.Place = PositiveWhole(entry["Place"]),
                      .Name = entry["Name"].Text(),
                      .Score = std::isfinite(score) ? score : 0,
                      .FacebookID = ReadFacebookId(entry["FacebookID"]),
                      .LocalUser = entry["LocalUser"].Flag().value_or(false)});
    }
  }
  return rows;
}

}  // namespace

std::string FacebookUserForm(std::string_view facebookId, std::string_view name) {
  return Form().Add("FacebookID", facebookId).Add("Name", name).Text;
}

std::string StoredUserForm(int userId) { return Form().Add("UserID", userId).Text; }

std::string NamedUserForm(std::string_view name) { return Form().Add("Name", name).Text; }

std::optional<int> ReadUserId(const core::TableValue& reply) { return PositiveWhole(reply["User"]["ID"]); }

std::string ScoreForm(const ScoreUpload& upload) {
  Form form;
  form.Add("Script", upload.Script).Add("Score", upload.Score);
  if (upload.UserID) {
    form.Add("UserID", *upload.UserID);
  }
  form.Add("FriendsCounter", static_cast<double>(upload.Friends.size()));
  // Friends are numbered from 0, so two of them give FriendsCounter=2 with Friend0 and Friend1.
  for (std::size_t i = 0; i < upload.Friends.size(); ++i) {
    form.Add(fmt::format("Friend{}", i), upload.Friends[i]);
  }
  return form.Text;
}

ScoreLists ReadScoreLists(const core::TableValue& reply) {
  return {ReadRows(reply["Scores"]), ReadRows(reply["FriendsScores"])};
}

std::string StatisticsForm(const RunStatistics& run) {
  // The playing time is added as a text with six decimals, 12 as "12.000000"; through the number
  // overload it would be "12".
  return Form()
      .Add("Script", run.Script)
      .Add("UserID", run.UserID)
      .Add("SelectedCarType", run.SelectedCarType)
      .Add("SelectedCarPaint", run.SelectedCarPaint)
      .Add("SelectedCharacter", run.SelectedCharacter)
      .Add("SelectedCharacterSkin", run.SelectedCharacterSkin)
      .Add("ScriptPlayingTime", fmt::format("{:f}", run.ScriptPlayingTime))
      .Add("BoneScore", run.BoneScore)
      .Add("CoinScore", run.CoinScore)
      .Add("YellowCoinCount", run.YellowCoinCount)
      .Add("OrangeCoinCount", run.OrangeCoinCount)
      .Add("RedCoinCount", run.RedCoinCount)
      .Add("BonusItemScore", run.BonusItemScore)
      .Add("DeviceName", run.DeviceName)
      .Text;
}

std::string ReadFacebookId(const core::TableValue& value) {
  const auto number = value.Number();
  // An id that arrives as a number goes through WireNumber, which keeps a long id free of an
  // exponent.
  const std::string id = number ? WireNumber(*number) : value.Text().value_or("");
  return id == "0" ? "" : id;
}

}  // namespace online
