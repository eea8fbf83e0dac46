/*
 * Compares the score with the stunt's next goal and hands out its medal with a log line and a
 * popup. Index is the goal being aimed at, and moves up by one for each medal until it passes
 * gold.
 */
#include "game/run/scoring/Medals.h"

#include "game/content/Mission.h"
#include "game/menu/Context.h"
#include "game/run/scoring/ScoreDisplay.h"

namespace run {
namespace {

constexpr int AllWon = 4;
constexpr PopupStyle MedalPopup{"hud\\elements\\screenmessage_72.rvMenu", 5.0};

struct Announcement {
  std::string_view LogLine;
  std::string_view Key;
};

constexpr Announcement Announcements[] = {
    {"Brons gewonnen", "won_bronze"}, {"Zilver gewonnen", "won_silver"}, {"Goud gewonnen", "won_gold"}};

}  // namespace

Medals::Medals(const menu::Context& game, const content::Mission& stunt, ScoreDisplay& display)
    : Game(game), Stunt(stunt), Display(display), Index(stunt.GoalIndex) {
  SetGoalData();
}

std::optional<Medal> Medals::UpdateGoalScore(double score) {
  if (!CheckGoalScore(score)) {
    return std::nullopt;
  }
  // The medal and its announcement are taken before Index moves on: at 1 this gives bronze and
  // entry 0, and then Index becomes 2.
  const auto medal = static_cast<Medal>(Index);
  const Announcement& announcement = Announcements[Index - 1];
  ++Index;
  Game.Log(announcement.LogLine);
  Display.ShowPopup(MedalPopup, Game.Translate(announcement.Key));
  if (medal != Medal::Gold) {
    SetGoalData();
  }
  return medal;
}

bool Medals::CheckGoalScore(double score) const {
  // Index is tested first, so no goal is looked up once gold is won.
  return Index < AllWon && score >= Stunt.GoalScores.at(Index - 1);
}

void Medals::SetGoalData() {
  Display.ShowGoal(Index, Index < AllWon ? Stunt.GoalScores.at(Index - 1) : Stunt.HighestScore);
}

}  // namespace run
