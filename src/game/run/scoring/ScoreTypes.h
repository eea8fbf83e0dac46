#pragma once

#include <array>
#include <string>
#include <string_view>

namespace run {

constexpr int YellowCoin = 101;
constexpr int OrangeCoin = 102;
constexpr int RedCoin = 103;
constexpr int BowlingPin = 36;

/// What an event of a score type does besides adding its points.
enum class ScoreRule {
  PointsOnly,
  /// Makes a bonus record.
  Every,
  /// The first event makes a record; the later ones are ignored.
  Once,
  /// Like `Once`, but the later ones still count as events of no points.
  FirstPays,
  Coin,
  /// Each is a yellow coin, and enough of them a bonus.
  Grind,
  /// The tenth is a strike; those after it are worth nothing.
  Pin,
  /// Once, by the driver's height.
  Height,
};

/// How a record's popup reads.
enum class ScoreText {
  /// "500"
  Points,
  /// "+500 Bullseye"
  Signed,
  /// Like `Signed`, with any one of the keys.
  SignedAtRandom,
  /// "1 Ring", then "2 Rings" from the second key.
  Counted,
  /// `Signed` the first time, then counted.
  SignedThenCounted,
  /// "Hole in one!"
  Name,
};

struct ScoreType {
  /// The row stands for the types from `First` to `Last`, each of which is counted by itself.
  int First = 0;
  int Last = 0;
  ScoreRule Rule = ScoreRule::PointsOnly;
  ScoreText Text = ScoreText::Points;
  std::array<std::string_view, 4> Keys{};
};

/// An unknown type only adds its points.
const ScoreType& FindScoreType(int type);

/// The part of the body, also a translation key, that a bone belongs to. A bone of no group is its own.
std::string_view GroupBone(std::string_view boneName);

/// A whole number of points, however large.
std::string PointsText(double points);

}  // namespace run
