/*
 * Runs the file layer against real folders on disk: the fixture's TestData stands for the game's
 * data and its Home for the player's files. Contents mostly go in through the fixture, while
 * links, packages and damaged bytes are put on disk directly, past the layer under test. The first
 * group of tests covers finding and mounting read-only data, the second the typed files, which are
 * written through a callback and read back value by value in the same order.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "support/SystemFixture.h"

namespace {

using State = platform::OpenedFile::State;
using Kind = host::Assets::Kind;
using support::SystemFixture;
using testing::ElementsAre;

// A zip package that holds "Pack/Note.txt", which reads "zipped".
constexpr char ZipBytes[] =
    "\x50\x4b\x03\x04\x14\x00\x00\x00\x00\x00\x00\x00\x21\x00\x57\x68\xc2\xe2\x06\x00\x00\x00\x06\x00\x00\x00"
    "\x0d\x00\x00\x00\x50\x61\x63\x6b\x2f\x4e\x6f\x74\x65\x2e\x74\x78\x74\x7a\x69\x70\x70\x65\x64\x50\x4b\x01"
    "\x02\x14\x03\x14\x00\x00\x00\x00\x00\x00\x00\x21\x00\x57\x68\xc2\xe2\x06\x00\x00\x00\x06\x00\x00\x00\x0d"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80\x01\x00\x00\x00\x00\x50\x61\x63\x6b\x2f\x4e\x6f\x74\x65"
    "\x2e\x74\x78\x74\x50\x4b\x05\x06\x00\x00\x00\x00\x01\x00\x01\x00\x3b\x00\x00\x00\x31\x00\x00\x00\x00"
    "\x00";

// Writes one value of each type, in the order in which the tests read them. The string's length is
// given because it holds a zero byte: 'a', the zero and the two bytes of 'é' make 4.
bool WriteSample(SystemFixture& host, int number = -7) {
  return host.Files.WriteTyped("Sample.DAT", [number](platform::TypedWriter& file) {
    file.WriteInt(number);
    file.WriteBool(true);
    file.WriteFloat(0.1);
    file.WriteString(std::string("a\0é", 4));
  });
}

TEST(FileSystem, IgnoresCaseAndSlashesAndStaysInsideItsFolders) {
  SystemFixture host;
  host.WriteData("Probe/Deep/Note.txt", "note");
  // Replace gives back something that is true on failure, so a false result means the file was
  // written.
  ASSERT_FALSE(host.Player.Replace("Secret.txt", "secret"));
  std::filesystem::create_symlink(host.Home.Path() + "/Secret.txt", host.TestData.Path() + "/Link.txt");
  // The link was made directly on disk, so the cache is built again before the lookups.
  host.Files.CreateFileCache();

  EXPECT_EQ(host.Files.Read("probe\\DEEP/note.TXT"), "note");
  const auto homeName = std::filesystem::path(host.Home.Path()).filename().string();
  // Three ways out of the data folder: climbing with "..", an absolute path and a link that lies
  // inside but points outside.
  for (const auto& path :
       {"../" + homeName + "/Secret.txt", host.Home.Path() + "/Secret.txt", std::string("Link.txt")}) {
    EXPECT_EQ(host.Files.Read(path), std::nullopt) << path;
  }
  EXPECT_TRUE(host.Player.Replace("../Escaped.txt", "x"));
}

TEST(FileSystem, FindsWhatANameStandsFor) {
  SystemFixture host;
  for (const char* path : {"Menu/Probes/Probe.rvMenu", "Menu/Images/Probes/Dot.svg", "Skins/Dot2.png"}) {
    host.WriteData(path, "");
  }
  EXPECT_EQ(host.Files.Find(Kind::Layout, "probe"), "Menu/Probes/Probe.rvMenu");
  // The ending asked for need not be the one on disk, but a folder in the name must match, as the
  // next lookup shows.
  EXPECT_EQ(host.Files.Find(Kind::Texture, "Probes\\Dot.RVT"), "Menu/Images/Probes/Dot.svg");
  EXPECT_EQ(host.Files.Find(Kind::Texture, "Elsewhere\\Dot.RVT"), std::nullopt);
  EXPECT_EQ(host.Files.Find(Kind::Texture, "Dot2.RVT"), std::nullopt);
  // Skins is searched for textures only once it is named here; until then Dot2 counts as not
  // found.
  host.Files.SetTextureDirs({"Skins"});
  EXPECT_EQ(host.Files.Find(Kind::Texture, "Dot2.RVT"), "Skins/Dot2.png");
}

TEST(FileSystem, PicksEveryMatchingSoundAndReportsAMissOnce) {
  SystemFixture host;
  for (const char* path : {"Audio/Probe1.wav", "Audio/Probe2.wav", "Audio/Probe/Probe3.wav"}) {
    host.WriteData(path, "");
  }
  std::set<std::string> picked;
  // With two equally likely files, 30 picks leave one of them out about twice in a thousand
  // million runs.
  for (int pick = 0; pick < 30; ++pick) {
    picked.insert(host.Files.RandomSoundFile("Audio\\probe*.wav").value());
    EXPECT_FALSE(host.Files.RandomSoundFile("Unheard*.wav"));
  }
  // The star does not reach into the folder Audio/Probe, so Probe3.wav is never picked. The set
  // keeps the names sorted, which makes the order here certain.
  EXPECT_THAT(picked, ElementsAre("Audio/Probe1.wav", "Audio/Probe2.wav"));
  EXPECT_THAT(host.Files.Missing(), ElementsAre("sound Unheard*.wav"));
}

TEST(FileSystem, TwoGamesKeepTheirPackagesApart) {
  SystemFixture second;
  const std::string package = second.Home.Path() + "/data.zip";
  // The length is passed because the package holds zero bytes; one is taken off for the zero that
  // ends the literal.
  ASSERT_TRUE(host::WriteNativeFile(package, {ZipBytes, sizeof(ZipBytes) - 1}));
  {
    // This fixture ends before the other one reads, so closing one game must leave the package
    // mounted in the other.
    SystemFixture first;
    ASSERT_TRUE(first.Files.MountZip(package));
    EXPECT_EQ(first.Files.Read("pack\\note.txt"), "zipped");
    EXPECT_FALSE(second.Files.Exists("Pack/Note.txt"));
    ASSERT_TRUE(second.Files.MountZip(package));
  }
  EXPECT_EQ(second.Files.Read("Pack/Note.txt"), "zipped");

  ASSERT_TRUE(host::WriteNativeFile(package, "no package"));
  EXPECT_FALSE(second.Files.MountZip(package));
}

TEST(FileSystem, ABundleCallsBackLaterUnlessItIsCancelled) {
  SystemFixture host;
  host.WriteData("Vehicles/Probe/Car.xml", "loaded");
  int calls = 0;
  auto kept = host.Files.LoadBundle("Vehicles\\Probe\\chassis1_2.dep", [&] { ++calls; });
  // Dropping the handle cancels the callback, so only the kept load adds to the count.
  host.Files.LoadBundle("Vehicles\\Probe\\chassis1_2.dep", [&] { ++calls; }).reset();
  // Declared ahead of the load because the callback clears this very handle. If the callback ran
  // inside LoadBundle, the assignment would fill the handle again afterwards and the check below
  // would fail.
  std::unique_ptr<platform::BundleLoad> absent;
  absent = host.Files.LoadBundle("Vehicles\\Nobody\\x.dep", [&] { absent.reset(); });
  EXPECT_EQ(calls, 0);
  host.Calls.Deliver();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(absent);
  EXPECT_THAT(host.Files.Missing(), ElementsAre("bundle Vehicles\\Nobody\\x.dep"));

  // The bundle holds the content it found when it was loaded. Mounted, it hides the newer file on
  // disk; unmounted, it uncovers it again.
  host.WriteData("Vehicles/Probe/Car.xml", "on disk");
  kept->Mount();
  EXPECT_EQ(host.Files.Read("Vehicles/Probe/Car.xml"), "loaded");
  kept->Unmount();
  EXPECT_EQ(host.Files.Read("Vehicles/Probe/Car.xml"), "on disk");
}

TEST(TypedFile, ReadsBackWhatWasWrittenAndFailsOnAnythingElse) {
  SystemFixture host;
  EXPECT_EQ(host.Files.OpenTyped("Sample.DAT").Status, State::Missing);
  ASSERT_TRUE(WriteSample(host));

  auto file = host.Files.OpenTyped("sample.dat").Reader;
  ASSERT_TRUE(file);
  EXPECT_EQ(file->ReadInt(), -7);
  EXPECT_TRUE(file->ReadBool());
  EXPECT_EQ(file->ReadFloat(), 0.1);
  EXPECT_EQ(file->ReadString(), std::string("a\0é", 4));
  EXPECT_TRUE(file->AtEnd() && !file->Failed());
  // Reading past the end yields 0 and marks the reader as failed, so a caller can read a whole
  // record and ask once at the end.
  EXPECT_EQ(file->ReadInt(), 0);
  EXPECT_TRUE(file->Failed());

  file = host.Files.OpenTyped("Sample.DAT").Reader;
  // The first value is an integer, so asking for a string fails instead of misreading its bytes.
  EXPECT_EQ(file->ReadString(), "");
  EXPECT_TRUE(file->Failed());
}

TEST(TypedFile, AnyCutOrChangedByteIsDamage) {
  SystemFixture host;
  ASSERT_TRUE(WriteSample(host));
  const std::string whole = host.Player.Read("Sample.DAT").Bytes;
  // Each position is tried twice: with the file cut to its first `at` bytes, where 0 leaves an
  // empty file, and with one bit of that byte flipped. An empty file is damaged too, not missing.
  for (std::size_t at = 0; at < whole.size(); ++at) {
    std::string changed = whole;
    changed[at] ^= 0x10;
    for (const auto& bytes : {whole.substr(0, at), changed}) {
      ASSERT_TRUE(host::WriteNativeFile(host.Home.Path() + "/Sample.DAT", bytes));
      EXPECT_EQ(host.Files.OpenTyped("Sample.DAT").Status, State::Damaged) << "at byte " << at;
    }
  }
}

TEST(TypedFile, AFullDiskKeepsTheOldFileAndLeavesNothingBehind) {
  SystemFixture host;
  ASSERT_TRUE(WriteSample(host, 1));

  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // A limit of 10 bytes per file plays the full disk. The hard limit stays as it was, since an
  // ordinary process cannot raise it again.
  const rlimit full = {10, usual.rlim_max};
  // Passing the limit raises SIGXFSZ, which would end the process; ignored, the write fails with
  // an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool written = WriteSample(host, 2);
  // Restored before any check, because the limit holds for everything the process writes.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(written);
  EXPECT_TRUE(host.Log.Contains("Cannot write Sample.DAT: File too large"));
  EXPECT_EQ(host.Files.OpenTyped("Sample.DAT").Reader->ReadInt(), 1);
  // One entry means that only the old file is there and no half-written one beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(host.Home.Path()), {}), 1);
}

TEST(TypedFile, SettingAsideOverwritesNothingAndUnreadableIsNotMissing) {
  SystemFixture host;
  std::vector<std::string> names;
  // Both rounds set aside the same name, so the second must find a new one and keep the first
  // copy.
  for (const char* content : {"first", "second"}) {
    ASSERT_FALSE(host.Player.Replace("Sample.DAT", content));
    names.push_back(host.Files.SetAside("Sample.DAT").value());
  }
  EXPECT_EQ(host.Player.Read(names[0]).Bytes, "first");
  EXPECT_EQ(host.Player.Read(names[1]).Bytes, "second");
  EXPECT_FALSE(host.Files.SetAside("Sample.DAT"));

  // A folder of that name exists but cannot be read as a file, which must be told apart from
  // Missing.
  std::filesystem::create_directory(host.Home.Path() + "/Sample.DAT");
  EXPECT_EQ(host.Files.OpenTyped("Sample.DAT").Status, State::Unreadable);
}

}  // namespace
