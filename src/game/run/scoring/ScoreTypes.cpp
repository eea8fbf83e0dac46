/*
 * Answers scoring's lookups from two constant tables: which rule and popup wording go with a
 * numeric score type, and which body part a bone counts towards. Both lookups scan from the top
 * and take the first match. Neither can fail, since an unlisted type gets a default row and an
 * unlisted bone stands for itself, so callers go on without a check.
 */
#include "game/run/scoring/ScoreTypes.h"

#include <fmt/core.h>

#include "game/core/Lists.h"

namespace run {
namespace {

using enum ScoreRule;
using enum ScoreText;

// A row must fill the keys its text reads: `Counted` and `SignedThenCounted` use the first two,
// `SignedAtRandom` picks from all four. The ranges include both ends and must not overlap, or the
// later row would be partly hidden.
constexpr ScoreType ScoreTypes[] = {
    {1, 5, Every, Points},
    {6, 6, Every, Signed, {"scoretype_bullseye"}},
    {7, 7, Every, Signed, {"scoretype_bullseye_almost"}},
    {8,
     8,
     Every,
     SignedAtRandom,
     {"scoretype_minevar1", "scoretype_minevar2", "scoretype_minevar3", "scoretype_minevar4"}},
    {9, 9, FirstPays, Points},
    {10, 10, Every, Name, {"empty"}},
    {11, 11, Every, SignedThenCounted, {"scoretype_ambulance", "scoretype_ambulance"}},
    {12, 12, Every, Signed, {"scoretype_carkill"}},
    {13, 13, Every, Signed, {"scoretype_cranehit"}},
    {14, 14, Once, Signed, {"scoretype_ignition"}},
    {15, 15, Once, Signed, {"scoretype_holesmall"}},
    {16, 16, Once, Signed, {"scoretype_holebig"}},
    {17, 17, Grind, Signed, {"scoretype_grindmaster"}},
    {18, 18, Once, Signed, {"scoretype_masterbypasser"}},
    {19, 19, Once, Signed, {"scoretype_trainwrecker"}},
    {20, 20, Every, Signed, {"scoretype_basketbalnet"}},
    {21, 24, Once, Signed, {"scoretype_blades"}},
    {25, 25, Every, Counted, {"scoretype_stone", "scoretype_stones"}},
    {29, 30, Every, Counted, {"scoretype_cactus", "scoretype_cacti"}},
    {34, 35, Every, Counted, {"scoretype_ring", "scoretype_rings"}},
    {BowlingPin, BowlingPin, Pin, Signed, {"scoretype_strike"}},
    {39, 39, Every, Counted, {"scoretype_haystack", "scoretype_haystacks"}},
    {42, 42, Every, Name, {"scoretype_HiddenCoins"}},
    {43, 43, Every, Name, {"scoretype_KingOfTheHill"}},
    {44, 44, Every, Counted, {"scoretype_pillar", "scoretype_pillars"}},
    {45, 45, Every, Name, {"scoretype_VerstePilaar"}},
    {46, 46, Every, Name, {"scoretype_HoleInOne"}},
    {47, 47, Every, Name, {"scoretype_TheEndGoBack"}},
    {48, 48, Once, Name, {"scoretype_Skiramp"}},
    {49, 49, Height, Signed, {"scoretype_height"}},
    {75, 75, Every, Name, {"scoretype_OmNonNom"}},
    {76, 76, Every, Signed, {"scoretype_carwreck"}},
    {YellowCoin, RedCoin, Coin},
};

constexpr ScoreType UnknownType;

struct BoneGroup {
  std::string_view Name;
  std::array<std::string_view, 14> Bones;
};

// Slots left over from the 14 are empty names.
constexpr BoneGroup BoneGroups[] = {
    {"Head", {"Neck", "Head", "Haar", "Haar1", "Haar2", "Oor1", "Oor2"}},
    {"Torso",
     {"Chest", "Chest1", "Chest2", "Chest3", "Chest4", "Butt", "Staart1", "Staart2", "Staart3", "Staart4",
      "LeftBoob", "RightBoob", "Booby1", "Booby2"}},
    {"LeftArm", {"LeftShoulder", "LeftElbow", "LeftWrist"}},
    {"RightArm", {"RightShoulder", "RightElbow", "RightWrist", "Stock"}},
    {"LeftLeg", {"LeftHip", "LeftKnee", "LeftAnkle"}},
    {"RightLeg", {"RightHip", "RightKnee", "RightAnkle"}},
};

}  // namespace

const ScoreType& FindScoreType(int type) {
  for (const ScoreType& row : ScoreTypes) {
    if (type >= row.First && type <= row.Last) {
      return row;
    }
  }
  return UnknownType;
}

// An empty name would equal the unused slots of the first group and count as "Head", hence the
// test. The fallback returns the caller's own characters, so it lasts no longer than they do.
std::string_view GroupBone(std::string_view boneName) {
  for (const BoneGroup& group : BoneGroups) {
    if (!boneName.empty() && core::contains(group.Bones, boneName)) {
      return group.Name;
    }
  }
  return boneName;
}

// Negative zero also equals 0, and would otherwise print as "-0".
std::string PointsText(double points) { return points == 0 ? "0" : fmt::format("{:.0f}", points); }

}  // namespace run
