/*
 * Checks that progress is saved, read back and protected when the file is damaged, does not fit or
 * cannot be reached. MakeProgress plays the game into a known state and leaves a saved file, which
 * the tests compare as raw bytes or take apart into typed values. They change those values, write
 * them back in the same format and read them again, either through a restart or in the running
 * game. Fixed positions in the value list tie the tests to the file's layout, so a change to that
 * layout has to be followed here.
 */
#include <filesystem>
#include <functional>
#include <limits>

#include "game/content/ContentFixture.h"
#include "game/content/savegame/Snapshot.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Values = decltype(Snapshot::Values);

class SavegameTest : public ContentFixture {
 protected:
  // Where things lie in the file that `MakeProgress` saves.
  static constexpr int UpgradeCount = 4;
  // Counted from zero: the upgrade count at 4, its two levels, the friend's id and the user id
  // come before it. The drivers start at 12 because one score takes two values, so these positions
  // hold only for the file as MakeProgress leaves it.
  static constexpr int ScoreCount = 9;
  static constexpr int DriverCount = 12;
  static constexpr int FirstOutfitCount = 15;

  void MakeProgress() {
    Game->TapJoy.SetCoinCount(1234);
    Game->TapJoy.IsLiked = true;
    Game->ExtraHop.CurrentLevel = 1;
    Game->CoinMultiplier.CurrentLevel = 3;
    Friend.Id = "77";
    Game->Scores.UserID = 42;
    Game->Scores.AddScore({1600.5, "Player"});
    Package("Package_FarmTheme").Buy();
    Package("Paints_Police").Buy();
    Game->FindCar("WreckonCar11")->DriveCount = 6;
    Game->SelectedCharacter = Game->FindCharacter("Player18");
    Mission& stunt = Select("Stunt56");
    stunt.GoalIndex = Mission::SilverMedal;
    stunt.TotalPlaytime = 12.5;
    // Has to stay last. Finishing the run saves the game, and the tests read the file right after
    // this method, so anything set later would be missing from it.
    Play("Stunt56", 4100);
  }

  std::string Path() const { return Host.Home.Path() + "/Progress.DAT"; }
  std::string Bytes() const { return host::ReadNativeFile(Path()).value_or(""); }

  /// What the game would save now.
  std::string SavedAgain() {
    // Writing the present state and comparing bytes shows any difference in what is saved, without
    // a check for each field.
    Game->WriteGameSettings();
    return Bytes();
  }

  /// The file's values, found by trying each type at each position.
  Values FileValues() {
    Values values;
    const Values types{0, false, 0.0, std::string()};
    // Each round adds one value. The reader fails on a value of another type, so the first type
    // that reads cleanly is the right one, and a round in which none fits means the end of the
    // file.
    for (bool atEnd = false; !atEnd;) {
      const std::size_t known = values.size();
      for (auto value : types) {
        // A new reader for every try, so that a failed attempt cannot disturb the next one. It has
        // to step over the values known so far, and does so on copies, which leaves the list as it
        // is.
        const auto file = Host.Files.OpenTyped("Progress.DAT").Reader;
        for (auto skipped : values) {
          ReadInto(*file, skipped);
        }
        ReadInto(*file, value);
        if (!file->Failed()) {
          values.push_back(value);
          break;
        }
      }
      atEnd = values.size() == known;
    }
    return values;
  }

  // Goes through the game's own typed writer, so the file is well formed whatever the values say.
  // That way a test reaches the checks on the content and not those on damaged bytes.
  void WriteValues(const Values& values) {
    ASSERT_TRUE(Host.Files.WriteTyped("Progress.DAT", [&](platform::TypedWriter& file) {
      for (const auto& value : values) {
        if (const auto* number = std::get_if<int>(&value)) {
          file.WriteInt(*number);
        } else if (const auto* flag = std::get_if<bool>(&value)) {
          file.WriteBool(*flag);
        } else if (const auto* real = std::get_if<double>(&value)) {
          file.WriteFloat(*real);
        } else {
          file.WriteString(std::get<std::string>(value));
        }
      }
    }));
  }

  /// Reads the file and checks that it is kept aside untouched and the player told. Leaves no file behind.
  void ExpectSetAside() {
    // Taken before the read, because the read moves the file away.
    const std::string damaged = Bytes();
    System.Messages.clear();
    Game->ReadGameSettings();
    ASSERT_THAT(System.Messages, ElementsAre(HasSubstr("Progress.DAT.damaged-1")));
    ASSERT_FALSE(std::filesystem::exists(Path()));
    ASSERT_EQ(host::ReadNativeFile(Path() + ".damaged-1"), damaged);
    // Frees the name again. The callers loop, and the next damaged file is also expected to become
    // number 1.
    std::filesystem::remove(Path() + ".damaged-1");
  }

  // The value just before this position is the number of cars.
  static auto FirstCar(Values& values) {
    return std::ranges::find(values, Values::value_type(std::string("WreckonCar03")));
  }

 private:
  // The type that the variant already holds chooses the read; its old value is ignored and
  // overwritten.
  static void ReadInto(platform::TypedReader& file, Values::value_type& value) {
    if (std::holds_alternative<int>(value)) {
      value = file.ReadInt();
    } else if (std::holds_alternative<bool>(value)) {
      value = file.ReadBool();
    } else if (std::holds_alternative<double>(value)) {
      value = file.ReadFloat();
    } else {
      value = file.ReadString();
    }
  }
};

TEST_F(SavegameTest, ProgressSurvivesARestart) {
  MakeProgress();
  const std::string saved = Bytes();
  Restart();

  EXPECT_THAT(System.Messages, IsEmpty());
  // Reading owned things back must not announce them a second time.
  EXPECT_THAT(Game->UnlockPopups, IsEmpty());
  EXPECT_EQ(SavedAgain(), saved);
  EXPECT_EQ(Game->TapJoy.GetCoinCount(), 1234);
  EXPECT_EQ(Game->CoinMultiplier.GetCurrentValue(), 8);
  EXPECT_EQ(Game->Scores.UserID, 42);
  EXPECT_EQ(Game->SelectedCharacter->RealName, "Player18");
  // MakeProgress sets neither this nor the paint below directly; they come from the theme and
  // paint packages it buys.
  EXPECT_TRUE(Game->FindCar("WreckonCarTractor")->Available);
  EXPECT_TRUE(Game->FindCar("WreckonCar03")->IsPaintBought(3));
  EXPECT_EQ(Game->FindCar("WreckonCar11")->DriveCount, 6);
  const auto [chapter, stunt] = Game->FindStunt("Stunt56").value();
  EXPECT_TRUE(chapter->Bought && chapter->Completed);
  EXPECT_EQ(stunt->GetGoalScore(), 6000);
  EXPECT_EQ(stunt->HighestScore, 4100);
  EXPECT_EQ(stunt->TotalPlaytime, 12.5);
}

TEST_F(SavegameTest, KeepsItsLayout) {
  MakeProgress();
  const Values values = FileValues();
  const Values head{1,  1234, true, false, 2, 1,   3, std::string("77"), 42, 1, 1600.5, std::string("Player"),
                    19, true, true, 4,     0, true};
  // The variants compare by type as well as by value, so an int 0 in place of false or 0.0 fails
  // too.
  EXPECT_EQ(Values(values.begin(), values.begin() + std::ssize(head)), head);
  // The last stunt, its chapter's two flags and the selected driver.
  const Values tail{false, 1, 0, 0, 0, 99, 0.0, 0.0, false, false, 6};
  EXPECT_EQ(Values(values.end() - std::ssize(tail), values.end()), tail);
}

TEST_F(SavegameTest, AFileCutAnywhereOrWithAnyByteChangedIsSetAside) {
  // The reference is what a game without progress saves. The file is removed and the game
  // restarted below to get back to that state before the damage starts.
  const std::string fresh = SavedAgain();
  MakeProgress();
  const std::string good = Bytes();
  std::filesystem::remove(Path());
  Restart();

  for (std::size_t position = 0; position < good.size(); ++position) {
    std::string changed = good;
    // Flips a single bit and moves on to another one with each byte: byte 10 has bit 2 flipped, a
    // change of 4. The cut at position 0 also covers an empty file.
    changed[position] ^= static_cast<char>(1 << position % 8);
    for (const std::string& damaged : {good.substr(0, position), changed}) {
      ASSERT_TRUE(host::WriteNativeFile(Path(), damaged));
      // An ASSERT inside the helper only leaves the helper, so the loop needs this to stop at the
      // first bad position.
      ASSERT_NO_FATAL_FAILURE(ExpectSetAside()) << "at byte " << position;
    }
  }
  EXPECT_EQ(SavedAgain(), fresh);
}

TEST_F(SavegameTest, AWellFormedFileThatDoesNotFitChangesNothing) {
  static constexpr int huge = std::numeric_limits<int>::max();
  // From the end: the selected driver, 7 chapters of 6 stunts and 1 of 1, the chapter count, 4 package lists.
  static constexpr int lastChapter = 1 + (3 + 6 * 8);
  // Adds up to 387 values from the end, and lastChapter to 52. A chapter takes a count, eight
  // values per stunt and two flags, so six stunts make 51.
  static constexpr int bundleCount = 1 + 7 * (3 + 6 * 8) + (3 + 8) + 1 + (4 + 4 + 5 + 4);
  // Each entry spoils one thing and keeps the rest readable. For three upgrades a 3 goes in front
  // of the old count 2, which then passes as the first level. For five bundles the old count 4 is
  // overwritten with true and becomes an extra flag.
  const std::pair<const char*, std::function<void(Values&)>> misfits[] = {
      {"three upgrades", [](Values& v) { v.insert(v.begin() + UpgradeCount, 3); }},
      {"negative count", [](Values& v) { v[ScoreCount] = -1; }},
      {"endless scores", [](Values& v) { v[ScoreCount] = huge; }},
      {"endless outfits", [](Values& v) { v[FirstOutfitCount] = huge; }},
      {"26 cars", [](Values& v) { FirstCar(v)[-1] = 26; }},
      {"unknown car", [](Values& v) { *FirstCar(v) = std::string("Sofa"); }},
      {"one car twice", [](Values& v) { *FirstCar(v) = std::string("WreckonCar08"); }},
      {"five bundles", [](Values& v) { v.insert(v.end() - bundleCount, 5)[1] = true; }},
      {"seven stunts", [](Values& v) { v.end()[-lastChapter] = 7; }},
      {"driver past the end", [](Values& v) { v.back() = 19; }},
      {"driver before the start", [](Values& v) { v.back() = -1; }},
      {"wrong type", [](Values& v) { v.back() = true; }},
      {"ends early", [](Values& v) { v.pop_back(); }},
  };
  const std::string fresh = SavedAgain();
  MakeProgress();
  const Values good = FileValues();
  // Makes sure that both distances still point at the counts before the entries above rely on
  // them.
  ASSERT_EQ(good.end()[-bundleCount], Values::value_type(4));
  ASSERT_EQ(good.end()[-lastChapter], Values::value_type(6));
  std::filesystem::remove(Path());
  Restart();

  for (const auto& [name, spoil] : misfits) {
    SCOPED_TRACE(name);
    Values values = good;
    spoil(values);
    WriteValues(values);
    ExpectSetAside();
    // A file may be refused only at its last value, so this shows that nothing read before that
    // point was kept.
    EXPECT_EQ(SavedAgain(), fresh);
  }
}

TEST_F(SavegameTest, StillReadsAFileWithHarmlessOddities) {
  MakeProgress();
  Values values = FileValues();
  values[0] = 7;
  values[1] = -5;
  values[DriverCount] = 3;
  values[FirstOutfitCount + 1] = 9;
  // The one saved score and the twelve added below make 13. Each pair goes in at the front, and
  // the list must keep the ten best, 12000 down to 3000.
  values[ScoreCount] = 13;
  for (int extra = 1; extra <= 12; ++extra) {
    values.insert(values.begin() + ScoreCount + 1, {extra * 1000.0, std::string("Player")});
  }
  // Drops the second level, so ExtraHop keeps 1 and CoinMultiplier falls back to 0. This comes
  // after the other edits because the erase shifts every later position by one.
  values[UpgradeCount] = 1;
  values.erase(values.begin() + UpgradeCount + 2);
  WriteValues(values);
  Restart();

  EXPECT_THAT(System.Messages, ElementsAre("Progress.DAT is old"));
  EXPECT_TRUE(Host.Log.Contains("^1Paint (9) not found for Character (Characters\\Player10)"));
  EXPECT_EQ(Game->TapJoy.GetCoinCount(), 0);
  EXPECT_EQ(Game->ExtraHop.CurrentLevel, 1);
  EXPECT_EQ(Game->CoinMultiplier.CurrentLevel, 0);
  EXPECT_EQ(Game->Scores.GetScore(1).Score, 12000);
  EXPECT_EQ(Game->Scores.GetScore(10).Score, 3000);
  EXPECT_EQ(Game->Scores.GetScore(11).Score, 0);
  EXPECT_EQ(Game->SelectedCharacter->RealName, "Player18");
}

TEST_F(SavegameTest, AFileThatCannotBeReadIsNeverOverwritten) {
  // A link to a disk that is not there: unreadable even for root, and a rename would replace it.
  std::filesystem::create_symlink(Host.Home.Path() + "/elsewhere/Progress.DAT", Path());
  Restart();
  MakeProgress();

  // One message from the failed read and no more, although MakeProgress tries to save. The link
  // must still be there, since a save would have put a file in its place.
  EXPECT_THAT(System.Messages, ElementsAre(HasSubstr("could not be read")));
  EXPECT_TRUE(std::filesystem::is_symlink(Path()));
}

TEST_F(SavegameTest, AFailedWriteIsReportedOnceAndTriedAgain) {
  // Without the directory both the save in MakeProgress and the explicit one fail, yet the player
  // is told once. After the directory is back the next save must work without a restart.
  std::filesystem::remove_all(Host.Home.Path());
  MakeProgress();
  Game->WriteGameSettings();
  EXPECT_THAT(System.Messages, ElementsAre(HasSubstr("could not be saved")));

  std::filesystem::create_directory(Host.Home.Path());
  Game->WriteGameSettings();
  Restart();
  EXPECT_EQ(Game->TapJoy.GetCoinCount(), 1234);
}

}  // namespace
}  // namespace content
