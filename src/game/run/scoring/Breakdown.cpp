/*
 * Adds up a player's bone, coin and bonus records once, on construction, so later changes to the
 * player do not show in the sums. A bone group without a record counts as 0.
 */
#include "game/run/scoring/Breakdown.h"

#include "game/run/scoring/ScoreTypes.h"

namespace run {

Breakdown::Breakdown(const Player& player) {
  const auto pointsOf = [&](std::string_view group) {
    const auto found = player.BoneScore.find(group);
    return found == player.BoneScore.end() ? 0 : found->second;
  };
  Head = pointsOf("Head");
  Torso = pointsOf("Torso");
  Limbs = pointsOf("LeftArm") + pointsOf("RightArm") + pointsOf("LeftLeg") + pointsOf("RightLeg");
  for (const auto& [group, points] : player.BoneScore) {
    AllBones += points;
  }

  for (const ScoreRecord& coin : player.CoinScore) {
    // A coin that is neither yellow nor orange is counted as red.
    Coins& colour = coin.Type == YellowCoin ? Yellow : coin.Type == OrangeCoin ? Orange : Red;
    ++colour.Count;
    colour.Points += coin.Points;
  }

  for (const auto& [type, records] : player.BonusItemScore) {
    for (const ScoreRecord& record : records) {
      Bonus += record.Points;
    }
  }
}

}  // namespace run
