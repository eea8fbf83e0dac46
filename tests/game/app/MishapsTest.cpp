// What may befall a game in play: a kill, a folder that takes no files, wild settings, a lost pad.
#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>

#include "game/content/Content.h"
#include "host/frame/Host.h"
#include "host/system/NativeFile.h"
#include "host/system/SettingsText.h"
#include "host/window/SdlInput.h"
#include "platform/LevelSession.h"
#include "support/GameFixture.h"

namespace {

using support::GameFixture;

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    names.push_back(file.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

/// Raises a number at the start of the savegame, one near its end and a setting in step, saving each time.
[[noreturn]] void SaveForEver(GameFixture& game, std::atomic<int>& saved) {
  for (int count = game.Coins() + 1;; ++count) {
    game.SetCoins(count);
    game.Content().FindStunt("Stunt76")->Stunt->PlayCount = count;
    game.Content().WriteGameSettings();
    game.Services().Variables.SetNumber("ZCount", count);
    game.Services().Variables.Save();
    saved = count;
  }
}

/// Whether a system call can change what the player's folder holds.
bool TouchesFiles(std::uint64_t call) {
  static const std::set<std::uint64_t> calls = {
      SYS_openat,    SYS_write,    SYS_writev,    SYS_pwrite64, SYS_fsync,  SYS_fdatasync,
      SYS_ftruncate, SYS_renameat, SYS_renameat2, SYS_unlinkat, SYS_linkat, SYS_close,
#ifdef SYS_rename
      SYS_rename,    SYS_unlink,   SYS_open,      SYS_creat,
#endif
  };
  return calls.contains(call);
}

/// Lets the saver run until it has made `calls` system calls on files since it first saved, and kills it as
/// it starts the next. So the kill strikes at the same place on every run, however busy the machine is; and
/// between two such calls the files stand still, so these are all the places there are.
void KillAfter(pid_t saver, const std::atomic<int>& saved, int last, long calls) {
  int status = 0;
  if (::waitpid(saver, &status, 0) != saver || !WIFSTOPPED(status)) {
    return;
  }
  ::ptrace(PTRACE_SETOPTIONS, saver, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  for (int signal = 0;;) {
    ::ptrace(PTRACE_SYSCALL, saver, nullptr, signal);
    if (::waitpid(saver, &status, 0) != saver || !WIFSTOPPED(status)) {
      return;
    }
    // Any other signal is passed on.
    signal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
    __ptrace_syscall_info call{};
    ::ptrace(PTRACE_GET_SYSCALL_INFO, saver, sizeof call, &call);
    if (call.op == PTRACE_SYSCALL_INFO_ENTRY && saved != last && TouchesFiles(call.entry.nr) &&
        calls-- == 0) {
      break;
    }
  }
  ::kill(saver, SIGKILL);
  ::waitpid(saver, nullptr, 0);
}

TEST(Mishaps, AKillWhileSavingLeavesTheOldProgressOrTheNew) {
  const char* wanted = std::getenv("HURLBOLT_KILLS");
  const int kills = wanted != nullptr ? std::stoi(wanted) : 25;
  const host::TempFolder home;
  auto& saved = *new (::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                             MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>;
  std::ignore = GameFixture({.Home = home.Path()}).Coins();
  const auto usualFiles = FilesIn(home.Path());

  // A round of saves makes about a dozen calls on files, so the kills fall all over it.
  std::minstd_rand dice;
  int halfWritten = 0;
  for (int kill = 0; kill <= kills; ++kill) {
    halfWritten += FilesIn(home.Path()) != usualFiles ? 1 : 0;
    GameFixture game({.Home = home.Path()});
    const int last = saved;
    ASSERT_FALSE(game.Logged("Message box"));
    ASSERT_THAT(game.Coins(), testing::AnyOf(last, last + 1));
    ASSERT_EQ(game.Content().FindStunt("Stunt76")->Stunt->PlayCount, game.Coins());
    ASSERT_THAT(game.Services().Variables.GetNumber("ZCount"), testing::AnyOf(last, last + 1));
    ASSERT_EQ(FilesIn(home.Path()), usualFiles);
    if (kill == kills) {
      break;
    }

    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // Where the system lets no test trace its child, the saver ends at once and the test fails below.
      if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
        ::_exit(1);
      }
      ::raise(SIGSTOP);
      SaveForEver(game, saved);
    }
    KillAfter(saver, saved, last, static_cast<long>(dice() % 200));
    ASSERT_NE(saved, last) << "it never saved, or it could not be traced";
    game.Abandon();
  }
  fmt::print("{} kills in {} saves; {} of them struck a half-written file.\n", kills, saved.load(),
             halfWritten);
}

/// While it lasts, no file of this process can hold more than a few bytes.
class FullDisk {
 public:
  explicit FullDisk(const std::string& /*folder*/) : Handler(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &Usual);
    const rlimit full = {100, Usual.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &Usual);
    std::signal(SIGXFSZ, Handler);
  }

 private:
  rlimit Usual{};
  void (*Handler)(int);
};

/// While it lasts, not even root can make or replace a file in the folder.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string folder) : Folder(std::move(folder)) {
    ::chmod(Folder.c_str(), S_IRUSR | S_IXUSR);
    GiveUp(CAP_TO_MASK(CAP_DAC_OVERRIDE));
  }
  ~ReadOnlyFolder() {
    GiveUp(0);
    ::chmod(Folder.c_str(), S_IRWXU);
  }

 private:
  static void GiveUp(std::uint32_t powers) {
    __user_cap_header_struct self = {.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct held[_LINUX_CAPABILITY_U32S_3] = {};
    ::syscall(SYS_capget, &self, held);
    held[0].effective = held[0].permitted & ~powers;
    ::syscall(SYS_capset, &self, held);
  }

  std::string Folder;
};

template <class Obstacle>
struct UnwritableHome : testing::Test {};
using Obstacles = testing::Types<FullDisk, ReadOnlyFolder>;
TYPED_TEST_SUITE(UnwritableHome, Obstacles);

TYPED_TEST(UnwritableHome, PlayGoesOnThePlayerIsToldAndTheOldProgressStays) {
  GameFixture game;
  game.SetCoins(5);
  game.Quit();
  {
    const TypeParam obstacle(game.Home());
    game.Restart();
    game.StartStunt("Stunt11");
    game.SetCoins(900);
    game.Score(6, 3500);
    game.Finish();
    game.Until("RaceResultsHurlbolt");
    game.Quit();
    EXPECT_TRUE(game.Logged(game.Translate("savegame_not_written")));
  }
  game.Restart();
  EXPECT_EQ(game.Coins(), 5);
  EXPECT_EQ(game.Content().FindStunt("Stunt11")->Stunt->WinCount, 0);
  EXPECT_FALSE(game.Logged("Message box"));
}

struct WildSettings : testing::TestWithParam<const char*> {};

TEST_P(WildSettings, StillGiveAGameThatCanBePlayedAndDrawn) {
  GameFixture game({.Size = {320, 180}});
  game.Quit();
  std::string wild;
  const std::string usual = game.Host().Parts().Player.Read("Config.cfg").Bytes;
  for (const auto& line : host::ContentLines(usual)) {
    if (const auto name = host::SplitSetting(line.Text)->Name;
        name != "AlreadyRun" && name.find('_') == name.npos) {
      wild += fmt::format("{} = {}\n", name, GetParam());
    }
  }
  ASSERT_TRUE(host::WriteNativeFile(game.Home() + "/Config.cfg", wild + "AlreadyRun = 1"));
  game.Restart();

  for (const char* screen : {"AudioOptions", "GameOptions", "VideoOptions", "CarSelect"}) {
    game.Show(screen);
    game.Press("RVK_DOWN");
    game.Press("RVK_RIGHT");
  }
  game.StartStunt("Stunt11");
  game.Shot(game.Home() + "/wild.png");
  game.Press("RVK_LSHIFT");
  game.Until("RaceResultsHurlbolt");
}

INSTANTIATE_TEST_SUITE_P(Mishaps, WildSettings, testing::Values("-1e300", "1e300", "1e-300"));

TEST(Mishaps, APadPulledOutMidRunLetsGoAndTheKeyboardTakesOver) {
  GameFixture game;
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  host::SdlInput window(game.Host().Devices());
  const auto pass = [&](double seconds) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      window.Handle(event, {0, 0, 1, 1}, {1, 1});
    }
    game.Wait(seconds);
    return game.Services().Session.GetCar(0)->Speed();
  };
  game.StartStunt("Stunt11");
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 1);
  const double atRest = pass(0);
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(pad, nullptr);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  const double driven = pass(0.4);
  EXPECT_GT(driven, atRest + 50);

  SDL_JoystickDetachVirtual(device);
  EXPECT_LT(pass(0.3), driven);

  game.Down("RVK_UP");
  EXPECT_GT(pass(1), driven);
  game.Press("RVK_LSHIFT");
  game.Until("RaceResultsHurlbolt");
}

}  // namespace
