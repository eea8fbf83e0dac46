/*
 * Keeps the player's record on one stunt, judges runs against its goals, and derives its text keys
 * and picture path from its name. `Read` and `Write` must handle the same fields in the same
 * order. The goal scores are not among them and have to be set separately.
 */
#include "game/content/Mission.h"

#include <algorithm>
#include <utility>

#include "game/content/savegame/Fields.h"
#include "game/core/Text.h"

namespace content {

Mission::Mission(const Environment& environment, const std::string& name)
    : Name(name),
      Title(name + "_Title"),
      Description(name + "_Description"),
      Highscores(environment),
      Env(environment) {}

TrackScore& Mission::GetTrackScores(int lapCount) {
  const auto found = std::ranges::find(TrackScores, lapCount, &TrackScore::LapCount);
  // Adding a record can move the others, so don't hold an earlier reference across a call with a
  // new lap count.
  return found != TrackScores.end() ? *found : TrackScores.emplace_back(TrackScore{lapCount});
}

void Mission::AddLapScore(HighScore score) { LapScores.push_back(std::move(score)); }

void Mission::AddTrackScore(int lapCount, HighScore score) {
  GetTrackScores(lapCount).Scores.push_back(std::move(score));
}

platform::Texture Mission::LoadTexture() {
  Texture = Env.LoadPicture("Menu\\Images\\Races\\" + Name + ".RVT");
  return Texture;
}

void Mission::UnloadTexture() { Texture.reset(); }

void Mission::Read(platform::TypedReader& file) {
  Available = file.ReadBool();
  // Forces a stored value outside 1 to 4 back into the range of medals.
  GoalIndex = std::clamp(file.ReadInt(), NoMedal, GoldMedal);
  WinCount = ReadCounter(file);
  LoseCount = ReadCounter(file);
  PlayCount = ReadCounter(file);
  HighestPos = file.ReadInt();
  HighestScore = ReadMeasure(file);
  TotalPlaytime = ReadMeasure(file);
}

void Mission::Write(platform::TypedWriter& file) const {
  file.WriteBool(Available);
  file.WriteInt(GoalIndex);
  file.WriteInt(WinCount);
  file.WriteInt(LoseCount);
  file.WriteInt(PlayCount);
  file.WriteInt(HighestPos);
  file.WriteFloat(HighestScore);
  file.WriteFloat(TotalPlaytime);
}

bool Mission::Won(int place, double score) const {
  // With goals of 100, 200 and 300, a score of 100 wins whatever the place.
  return GoalScores.empty() ? place == 0 : score >= GoalScores.front();
}

int Mission::GetGoalScore() const {
  const int goals = static_cast<int>(GoalScores.size());
  // With three goals, index 1 gives bronze, 2 silver and 3 gold; 4 is cut to 3 and gives gold
  // again. Zero goals are handled apart because `clamp` needs an upper bound no smaller than its
  // lower one.
  return goals == 0 ? 0 : GoalScores[std::clamp(GoalIndex, NoMedal, goals) - 1];
}

void Mission::UpdateInstructionText(double goalScore) {
  InstructionText = {core::FormatText(Env.Translate(Name + "_Goaltext1"), {goalScore}),
                     Env.Translate(Name + "_Goaltext2"), Env.Translate(Name + "_Goaltext3")};
}

}  // namespace content
