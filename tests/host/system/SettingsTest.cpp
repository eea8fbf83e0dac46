/*
 * Covers what the player can configure and what reports on it: variables, translations, script
 * modules, the console and the log. They meet in one SystemFixture, so a script or a console line
 * changes the same variables the test reads, and complaints end up in the same log. Where a
 * restart matters, a second VariableStore loads the file that the first one saved.
 */
#include <gmock/gmock.h>

#include "host/system/VariableWatch.h"
#include "support/SystemFixture.h"

namespace {

using support::SystemFixture;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Keeps the lines it is given and then calls OnOutput, which must be set before the first line
// arrives: calling an empty std::function throws.
struct RecordingConsole : platform::ConsoleEvents {
  void ActiveConsole_Output(std::string_view line) override {
    Lines.emplace_back(line);
    OnOutput();
  }

  std::vector<std::string> Lines;
  std::function<void()> OnOutput;
};

TEST(Variables, ConvertBetweenNumbersAndTheirShortestText) {
  SystemFixture host;
  // The text is the shortest that reads back as the same number, written without an exponent and
  // without the sign of a negative zero. The three spellings of the name reach one variable.
  for (const auto& [number, text] :
       {std::pair{1.0, "1"}, {0.7, "0.7"}, {-0.0, "0"}, {-100000.0, "-100000"}}) {
    host.Variables.SetNumber("IntPause", number);
    EXPECT_EQ(host.Variables.Get("intpause"), text);
    EXPECT_EQ(host.Variables.GetNumber("INTPAUSE"), number);
  }
  // Text counts as a number only if all of it is one and it is finite: "1x" is not read as 1, and
  // 1e999 is beyond a double.
  for (const char* text : {"", "loud", "1x", "nan", "inf", "1e999"}) {
    host.Variables.Set("FXVolume", text);
    EXPECT_EQ(host.Variables.GetNumber("FXVolume"), 0) << text;
  }
}

TEST(Variables, SurviveARestartWhateverTheyHold) {
  // Blanks at both ends, quotes, a backslash before an n and a real line break, after which the
  // rest would pass for a setting of its own if it were saved unescaped.
  const std::string awkward = " \"a\\n\"\nInjected = 1 ";
  SystemFixture host;
  host.Variables.Set("Awkward", awkward);
  host.Variables.Set("Bad\nInjected", "1");
  host.Variables.Set("MusicVolume", "0");
  // The held value goes into the file in place of the current 0.
  host.Variables.HoldForSaving("musicvolume", "0.5");
  host.Variables.Save();

  host::VariableStore next(host.Player, host.Log);
  next.Load();
  EXPECT_EQ(next.Get("Awkward"), awkward);
  EXPECT_FALSE(next.Has("Injected"));
  EXPECT_EQ(next.Get("MusicVolume"), "0.5");
}

TEST(Variables, AByteOrderMarkIsNoPartOfANameWhereverItStands) {
  // What a player's editor or a joined pair of files leaves behind, and what the file then says.
  const std::string mark = "\xEF\xBB\xBF";
  // Each pair is a file and what saving makes of it: values get quotes, line ends become plain,
  // and comments and lines without a name are dropped. Of two spellings of a name the first stays,
  // with the last value. In the final case, taking out the mark in the middle would join the bytes
  // around it into a new one.
  const std::pair<std::string, std::string> files[] = {
      {"# keys\n" + mark + "Name = \" x\"\n", "Name = \" x\"\n"},
      {mark + mark + "Name = 1\n", "Name = \"1\"\n"},
      {mark + "a = 1\r\n" + mark + "b = 2\r\n", "a = \"1\"\nb = \"2\"\n"},
      {"a = 1\n" + mark + "# b = 2\n", "a = \"1\"\n"},
      {mark + " = 1\nb = 2\n", "b = \"2\"\n"},
      {"Name" + mark + " = " + mark + "1" + mark + "\n", "Name = \"1\"\n"},
      {"a = 1\n \t" + mark + " " + mark + "NAME = 2\nname = 3\n", "a = \"1\"\nNAME = \"3\"\n"},
      // Inside a name it is a letter like any other, as a blank there is.
      {"Na" + mark + "me = 1\n", "Na" + mark + "me = \"1\"\n"},
      {"\xEF\xBB" + mark + "\xBFx = 1\n", "\xEF\xBB" + mark + "\xBFx = \"1\"\n"},
  };
  for (const auto& [file, saved] : files) {
    SystemFixture host;
    ASSERT_FALSE(host.Player.Replace("Config.cfg", file));
    // The second round reads what the first one saved and must not change it further.
    for (int round = 0; round < 2; ++round) {
      host::VariableStore settings(host.Player, host.Log);
      settings.Load();
      settings.Save();
      EXPECT_EQ(host.Player.Read("Config.cfg").Bytes, saved) << testing::PrintToString(file) << round;
    }
  }
}

TEST(Variables, AWatchSeesEachChangeOnce) {
  SystemFixture host;
  host::VariableWatch watch(host.Variables, "VideoMode");
  // A new watch reports a change at once, so its user applies the first value the same way as
  // later ones. Asking uses the report up.
  EXPECT_TRUE(watch.Changed());
  EXPECT_FALSE(watch.Changed());
  host.Variables.Set("videomode", "Desktop");
  EXPECT_TRUE(watch.Changed());
  EXPECT_FALSE(watch.Changed());
}

TEST(Translations, ReadEveryFileOfTheLanguageAndNameBadLines) {
  SystemFixture host;
  // Only the first "=" divides key from text, the written \n becomes a line break, and the blank
  // and carriage return at the end go. The third line has no "=" and is reported with its number.
  host.WriteData("Misc/Probe/A.txt", "\xEF\xBB\xBF# note\r\nOne = 1 = uno\\ntwo \r\nbroken\n");
  host.WriteData("Misc/Probe/B.txt", "other=Other\n\xEF\xBB\xBFThird = 3\xEF\xBB\xBF");
  host.Texts.SetLanguage("Probe");
  EXPECT_EQ(host.Texts.Translate("ONE"), "1 = uno\ntwo");
  EXPECT_EQ(host.Texts.Translate("other"), "Other");
  EXPECT_EQ(host.Texts.Translate("third"), "3");
  // An unknown key comes back as its own text.
  EXPECT_EQ(host.Texts.Translate("No_Text"), "No_Text");
  EXPECT_TRUE(host.Log.Contains("Misc/Probe/A.txt:3:"));
}

TEST(Translations, TheEnglishTextsHaveNoBadLineAndNoKeyTwice) {
  EXPECT_THAT(SystemFixture().Log.Lines(), ElementsAre());
}

TEST(Modules, RunFunctionsAndFilesAndEndALoop) {
  SystemFixture host;
  host.WriteData("Scripts/Probe/Outer.cfg", "A = 1\n\xEF\xBB\xBFrun Inner\nrun Probe\\Outer\nB = \" b\"\n");
  host.Modules.Define("inner", [&] { host.Variables.Set("A", host.Variables.Get("A") + "2"); });
  EXPECT_TRUE(host.Modules.Run("probe\\outer.cfg"));
  EXPECT_EQ(host.Variables.Get("A"), "12");
  EXPECT_EQ(host.Variables.Get("B"), " b");
  EXPECT_TRUE(host.Log.Contains("outer.cfg:3:"));
  EXPECT_FALSE(host.Modules.Run("devkeys"));
}

TEST(Modules, AWatchReportsNewAndChangedFilesOnce) {
  SystemFixture host;
  host.WriteData("Scripts/Old.cfg", "A = 1");
  host.WriteData("Scripts/Untouched.cfg", "A = 1");
  std::vector<std::string> changes;
  // Files already there are the starting point and are not reported until they change.
  host.Modules.Watch(host.Modules.ScriptFolder(), host.Modules.ScriptPattern(), [&](std::string_view file) {
    changes.emplace_back(file);
    host.Modules.Run(file);
  });
  host.WriteData("Scripts/Old.cfg", "A = 22");
  host.WriteData("Scripts/Notes.txt", "");
  // Written directly to disk, in a folder below the watched one; its name is reported relative to
  // that folder.
  ASSERT_TRUE(host::WriteNativeFile(host.TestData.Path() + "/Scripts/Deep/New.cfg", "B = 3"));
  host.Modules.PollWatches();
  host.Modules.PollWatches();
  EXPECT_THAT(changes, testing::UnorderedElementsAre("Old.cfg", "Deep/New.cfg"));
  EXPECT_EQ(host.Variables.Get("A") + host.Variables.Get("B"), "223");
}

TEST(Console, RunsCommandsAndShowsAndSetsVariables) {
  SystemFixture host;
  host.Console.Register(
      "Echo", [&](std::string_view arguments) { host.Log.Print("<" + std::string(arguments) + ">"); });
  const std::pair<const char*, const char*> lines[] = {
      {" echo( \"a)\", 2 ) ", "<\"a)\", 2>"},
      {"Echo", "<>"},
      {"Echo 1", "in parentheses"},
      {"Volume", "Unknown command or variable: Volume"},
      {"Nothing(1)", "Unknown command or variable: Nothing(1)"},
      {"1+1", "Unknown command or variable: 1+1"},
  };
  for (const auto& [line, answer] : lines) {
    host.Console.Execute(line);
    EXPECT_THAT(host.Log.Lines().back(), HasSubstr(answer));
  }
  for (const char* line : {"Volume 0.5", "Volume = 0.5", "Volume \"0.5\""}) {
    // Set back to 1 each time, so a form that does nothing cannot pass on the value of the one
    // before.
    host.Variables.Set("Volume", "1");
    host.Console.Execute(line);
    host.Console.Execute("volume");
    EXPECT_EQ(host.Log.Lines().back(), "volume = \"0.5\"") << line;
  }
  // Square brackets belong to the name and do not make the line a call.
  host.Console.Execute("Keyboard_MenuKeys[0]_1 RVK_SPACE");
  EXPECT_EQ(host.Variables.Get("Keyboard_MenuKeys[0]_1"), "RVK_SPACE");
}

TEST(Log, ReachesBothFilesAndTheConsoleWhichCannotFeedItself) {
  SystemFixture host;
  const auto console = std::make_shared<RecordingConsole>();
  // Prints from inside the console's own output. The second line goes to the files but not back to
  // the console, or the two would call each other forever.
  console->OnOutput = [&] { host.Log.Print("echo"); };
  host.Entries.Console = console;
  host.Log.WriteToFiles("Console.txt", "Console.rtf");
  host.Log.Print("^1{é}\\");

  EXPECT_THAT(console->Lines, ElementsAre("^1{é}\\"));
  // The text file loses the colour code that the console received.
  EXPECT_EQ(host.Player.Read("Console.txt").Bytes, "{é}\\\necho\n");
  // The rich text turns ^1 into colour 1, escapes braces and backslash, and writes é as its code
  // 233. The next line starts at colour 0 again, and the closing brace keeps the file complete
  // after each line.
  EXPECT_THAT(host.Player.Read("Console.rtf").Bytes,
              EndsWith("\\cf1 \\{\\u233?\\}\\\\\\par\n\\cf0 echo\\par\n}"));
}

}  // namespace
