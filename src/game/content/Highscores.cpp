/*
 * Keeps a score list sorted and cut to its best ten, both after a new score and after loading.
 * Loading replaces the whole list instead of merging into it. The fields must be read in the order
 * in which they are written.
 */
#include "game/content/Highscores.h"

#include <algorithm>
#include <functional>

#include "game/content/savegame/Fields.h"

namespace content {
namespace {

constexpr std::size_t ListLength = 10;

}  // namespace

void ScoreEntry::Read(platform::TypedReader& file) {
  Score = ReadMeasure(file);
  Name = file.ReadString();
}

void ScoreEntry::Write(platform::TypedWriter& file) const {
  file.WriteFloat(Score);
  file.WriteString(Name);
}

// New scores are appended at the end, so only a stable sort keeps an older equal score ahead.
void SortBestFirst(std::vector<ScoreEntry>& scores) {
  std::ranges::stable_sort(scores, std::greater(), &ScoreEntry::Score);
}

void Highscores::Read(platform::TypedReader& file) {
  const int userId = file.ReadInt();
  // `Write` stores a missing id as 0; negative numbers are also read as none.
  UserID = userId > 0 ? std::optional(userId) : std::nullopt;
  Scores.clear();
  for (int left = ReadCount(file); left > 0 && !file.Failed(); --left) {
    Scores.emplace_back().Read(file);
  }
  KeepTheBest();
}

void Highscores::Write(platform::TypedWriter& file) const {
  file.WriteInt(UserID.value_or(0));
  WriteCount(file, Scores);
  for (const ScoreEntry& entry : Scores) {
    entry.Write(file);
  }
}

ScoreEntry Highscores::AddScore(ScoreEntry entry) {
  Scores.push_back(entry);
  // If ten entries of 50 or more exist, a new 50 lands in eleventh place and is dropped.
  KeepTheBest();
  return entry;
}

ScoreEntry Highscores::GetScore(int index) const {
  if (index < 1 || index > std::ssize(Scores)) {
    return {.Name = Env.Translate("results_noentry")};
  }
  return Scores[index - 1];
}

void Highscores::KeepTheBest() {
  SortBestFirst(Scores);
  Scores.resize(std::min(Scores.size(), ListLength));
}

}  // namespace content
