/*
 * Turns damage and scoring events into points, records and popups. Body hits are scaled,
 * rate-limited and summed by body part, while stunt events go through the rule of their type,
 * which may change the points, record a bonus or drop the event. Both paths end by adding to the
 * player's score and reporting the new total. The records on the player double as memory: a type
 * that pays once is recognised by having one already.
 */
#include "game/run/scoring/Scoring.h"

#include <fmt/core.h>

#include <cmath>

#include "game/core/Arithmetic.h"
#include "game/core/Palette.h"
#include "game/core/Random.h"
#include "game/core/Text.h"
#include "game/menu/Context.h"
#include "game/run/scoring/Medals.h"
#include "game/run/scoring/ScoreDisplay.h"
#include "game/run/scoring/ScoreTypes.h"
#include "platform/LevelSession.h"

namespace run {
namespace {

constexpr double MaxDamage = 1'000'000;
// With damage capped at 1,000,000, one hit is worth at most 40 points.
constexpr double DamagePerPoint = 25'000;
constexpr double MaxBodyPointsPerSecond = 1000;

constexpr int GrindsForBonus = 11;
constexpr double GrindBonus = 500;
constexpr int PinsForStrike = 10;
constexpr double BonusPerPin = 500;
constexpr double PointsPerHeight = 3;

constexpr PopupStyle BonusPopup{
    .Template = "hud\\elements\\screenmessage_72.rvMenu", .Seconds = 3.0, .Yields = true};
constexpr PopupStyle PenaltyPopup{BonusPopup.Template, BonusPopup.Seconds, core::Red, BonusPopup.Yields};

struct CoinPopup {
  double FromPoints;
  PopupStyle Style;
};

// Ordered from the highest threshold down, because the first one reached is used: 300 points skip
// 1000 and 500 and take the 250 row.
constexpr CoinPopup CoinPopups[] = {
    {1000, {"hud\\elements\\screenmessage_144.rvMenu", 5.0}},
    {500, {"hud\\elements\\screenmessage_108.rvMenu", 4.0}},
    {250, {"hud\\elements\\screenmessage_72.rvMenu", 3.0}},
    {1, {"hud\\elements\\screenmessage_48.rvMenu", 2.0}},
};

void LogType(const menu::Context& game, int type) { game.Log(fmt::format("score Type {}", type)); }

}  // namespace

void Scoring::CharacterDamage(double value, std::string_view boneName) {
  if (Scorer.Done() || Scorer.Driver()->StopTimer() > 0) {
    return;
  }
  if (value > MaxDamage) {
    Game.Log("Value exceeds maximum value " + core::NumberText(value));
    value = MaxDamage;
  }
  const double points = core::Round(value / DamagePerPoint);
  if (!PassesRateLimit(points)) {
    return;
  }
  const std::string group(GroupBone(boneName));
  const double total = Scorer.BoneScore[group] += points;
  Display.ShowBonePopup(group, fmt::format("{}: {}", Game.Translate(group), PointsText(total)));
  Scorer.Score += points;
  ScoreChanged();
}

// Hits pass while the buffer holds up to 1000 points. Beyond that a hit is refused until the timer
// has passed one second, and the hit that then gets through empties the buffer and restarts the
// timer. After 25 hits of 40 points the buffer stands at 1000; a 26th makes it 1040 and is refused
// if the timer reads 0.8. Refused points stay in the buffer.
bool Scoring::PassesRateLimit(double points) {
  ScoreBuffer += points;
  if (ScoreBuffer <= MaxBodyPointsPerSecond) {
    return true;
  }
  if (ScoreTimer <= 1) {
    return false;
  }
  ScoreTimer = 0;
  ScoreBufferTmp += ScoreBuffer;
  ScoreBuffer = 0;
  return true;
}

void Scoring::StuntScore(int type, double score) {
  if (Scorer.Done()) {
    return;
  }
  LogType(Game, type);
  const std::optional<double> points = ApplyRule(type, core::Round(score));
  // Only an ignored event stops here; one of zero points still refreshes the score and the goals.
  if (!points) {
    return;
  }
  Game.Log("Score voor bonuspunten =^3" + PointsText(Scorer.Score));
  Scorer.Score += *points;
  if (*points == 0) {
    Game.Log("^1ER ZIJN GEEN PUNTEN BIJ GEKOMEN!");
  }
  Game.Log("Score na bonuspunten =^3" + PointsText(Scorer.Score));
  ScoreChanged();
}

std::optional<double> Scoring::ApplyRule(int type, double points) {
  bool counts = true;
  switch (FindScoreType(type).Rule) {
    case ScoreRule::PointsOnly:
      break;
    case ScoreRule::Every:
      Record(type, points);
      break;
    case ScoreRule::Once:
      counts = RecordOnce(type, points);
      break;
    case ScoreRule::FirstPays:
      points = RecordOnce(type, points) ? points : 0;
      break;
    case ScoreRule::Coin:
      ProcessCoin(type, points);
      break;
    case ScoreRule::Grind:
      LogType(Game, YellowCoin);
      ProcessCoin(YellowCoin, points);
      // The first ten grinds count as they are. The eleventh also records the 500 bonus, which is
      // not added to the points, and after it `RecordOnce` turns false and the event adds nothing.
      counts = ++SpecialCounter < GrindsForBonus || RecordOnce(type, GrindBonus);
      break;
    case ScoreRule::Pin:
      if (++BowlingpinCounter == 1) {
        Game.Host.Session.TriggerTarget("OverviewCam");
      }
      // Nine pins count without a record, the tenth records the strike, and later ones are dropped
      // though the counter goes on.
      counts = BowlingpinCounter < PinsForStrike || RecordOnce(type, points);
      break;
    case ScoreRule::Height: {
      // The height replaces the points passed in: at 12.7 the record says 12 and the score gains
      // 36.
      const double height = std::floor(Scorer.Position().y);
      counts = RecordOnce(type, height);
      points = PointsPerHeight * height;
      break;
    }
  }
  return counts ? std::optional(points) : std::nullopt;
}

void Scoring::ProcessCoin(int type, double points) {
  for (const CoinPopup& popup : CoinPopups) {
    if (points >= popup.FromPoints) {
      Scorer.CoinScore.push_back({type, points});
      Display.ShowPopup(popup.Style, PointsText(points));
      return;
    }
  }
}

// Three pins record 1500 under the strike's type, with the text built here instead of by
// `Describe`.
void Scoring::RecordPinBonus() {
  if (BowlingpinCounter > 0) {
    const std::string pins = Game.Translate(BowlingpinCounter == 1 ? "scoretype_Pin" : "scoretype_Pins");
    AddScoreBonus(BowlingPin, BonusPerPin * BowlingpinCounter, fmt::format("{} {}", BowlingpinCounter, pins));
  }
}

bool Scoring::RecordOnce(int type, double points) {
  const bool first = GetScoreBonus(type) == 0;
  if (first) {
    Record(type, points);
  }
  return first;
}

void Scoring::Record(int type, double points) {
  // The count is one ahead because the text is made before the record is stored.
  AddScoreBonus(type, points, Describe(FindScoreType(type), points, GetScoreBonus(type) + 1));
}

void Scoring::AddScoreBonus(int type, double points, std::string_view text) {
  Scorer.BonusItemScore[type].push_back({type, points});
  Display.ShowPopup(points < 0 ? PenaltyPopup : BonusPopup, text);
}

int Scoring::GetScoreBonus(int type) const {
  // `find` leaves no empty entry behind for a type that was only asked about.
  const auto records = Scorer.BonusItemScore.find(type);
  return records == Scorer.BonusItemScore.end() ? 0 : static_cast<int>(records->second.size());
}

std::string Scoring::Describe(const ScoreType& type, double points, int count) const {
  const auto withSign = [&](std::string_view key) {
    return fmt::format("{}{} {}", points < 0 ? "" : "+", PointsText(points), Game.Translate(key));
  };
  const auto counted = [&] {
    return fmt::format("{} {}", count, Game.Translate(type.Keys[count == 1 ? 0 : 1]));
  };
  switch (type.Text) {
    case ScoreText::Signed:
      return withSign(type.Keys[0]);
    case ScoreText::SignedAtRandom:
      return withSign(type.Keys[Game.Random.Index(type.Keys.size())]);
    case ScoreText::Counted:
      return counted();
    case ScoreText::SignedThenCounted:
      return count == 1 ? withSign(type.Keys[0]) : counted();
    case ScoreText::Name:
      return Game.Translate(type.Keys[0]);
    case ScoreText::Points:
      break;
  }
  return PointsText(points);
}

void Scoring::ScoreChanged() {
  Display.ShowScore(Scorer.Score);
  // Without a new medal the one earned before stays.
  if (const auto medal = Goals.UpdateGoalScore(Scorer.Score)) {
    Scorer.EarnedMedal = medal;
  }
}

}  // namespace run
