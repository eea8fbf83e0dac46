// How the menu scene is asked for and made ready, seen in the calls that the game makes on the host.
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/app/Game.h"
#include "game/menu/Context.h"
#include "game/menu/Dispatch.h"
#include "host/frame/Host.h"
#include "host/system/NativeFile.h"
#include "platform/Layouts.h"
#include "platform/LevelSession.h"
#include "platform/System.h"
#include "platform/Textures.h"
#include "platform/Variables.h"

namespace app {
namespace {

using testing::ElementsAreArray;

/// The calls that make the menu ready, in the order they came. The rest pass unnoted.
using Calls = std::vector<std::string>;

/// A stunt's picture and one of the menus' own, to stand for the pictures loaded with them.
constexpr std::string_view StuntPicture = "Menu\\Images\\Races\\Stunt11.RVT";
constexpr std::string_view MenuPicture = "FlashGlow.RVT";

// Stands between the game and the real system. Each call goes through with its arguments
// unchanged, and the two loading calls are also written down. It owns neither the system nor the
// list, so both must outlive it.
struct NotedSystem final : platform::System {
  NotedSystem(platform::System& real, Calls& calls) : Real(real), Noted(calls) {}

  platform::Device Platform() const override { return Real.Platform(); }
  int PerformanceIndex() const override { return Real.PerformanceIndex(); }
  std::size_t MemoryInUse() const override { return Real.MemoryInUse(); }
  void OpenWindow(std::string_view title, platform::Size size) override { Real.OpenWindow(title, size); }
  platform::Size Resolution() const override { return Real.Resolution(); }
  bool IsWindowed() const override { return Real.IsWindowed(); }
  std::vector<std::string> VideoModes() const override { return Real.VideoModes(); }
  bool RunFrame() override { return Real.RunFrame(); }
  void Quit() override { Real.Quit(); }
  void ShowMessageBox(std::string_view title, std::string_view text) override {
    Real.ShowMessageBox(title, text);
  }
  void OpenWebPage(std::string_view address) override { Real.OpenWebPage(address); }
  void ShowKeyboard() override { Real.ShowKeyboard(); }
  void HideKeyboard() override { Real.HideKeyboard(); }
  // The note is made before the call is passed on, here and in the other services, so whatever is
  // noted while the real call runs comes after it in the list.
  void LoadHudFunctions() override {
    Noted.emplace_back("LoadHudFunctions");
    Real.LoadHudFunctions();
  }
  void LoadOptions() override {
    Noted.emplace_back("LoadOptions");
    Real.LoadOptions();
  }

  platform::System& Real;
  Calls& Noted;
};

// Writes down which scene is asked for by name. The other session calls, the reload of a level
// among them, go through without a note.
struct NotedSession final : platform::LevelSession {
  NotedSession(platform::LevelSession& real, Calls& calls) : Real(real), Noted(calls) {}

  void StartEmptyGame() override { Real.StartEmptyGame(); }
  void LoadScene(std::string_view name) override {
    Noted.push_back("LoadScene " + std::string(name));
    Real.LoadScene(name);
  }
  void StartSinglePlayer(const platform::GameData& setup) override { Real.StartSinglePlayer(setup); }
  void StartMultiplayer(const platform::MultiplayerGameData& setup) override { Real.StartMultiplayer(setup); }
  void ReloadLevel() override { Real.ReloadLevel(); }
  void FinishStart() override { Real.FinishStart(); }
  platform::SessionMode Mode() const override { return Real.Mode(); }
  std::string ScriptName() const override { return Real.ScriptName(); }
  void TriggerTarget(std::string_view name) override { Real.TriggerTarget(name); }
  std::optional<platform::Matrix> ScriptMatrix(std::string_view name) const override {
    return Real.ScriptMatrix(name);
  }
  platform::Car GetCar(int index) const override { return Real.GetCar(index); }

  platform::LevelSession& Real;
  Calls& Noted;
};

struct NotedTextures final : platform::Textures {
  NotedTextures(platform::Textures& real, Calls& calls) : Real(real), Noted(calls) {}

  platform::Texture Load(std::string_view path) override {
    // Other pictures load without a note. The expected lists stay short and need no change when a
    // menu gains a picture, yet they still show where pictures come between fonts and layouts.
    if (path == StuntPicture || path == MenuPicture) {
      Noted.push_back("Load " + std::string(path));
    }
    return Real.Load(path);
  }
  void LoadFonts(std::string_view fontSet) override {
    Noted.push_back("LoadFonts " + std::string(fontSet));
    Real.LoadFonts(fontSet);
  }

  platform::Textures& Real;
  Calls& Noted;
};

// Notes each layout pushed and each clearing of the stack, since their order is what the tests
// compare. Calls for the HUD, the console, a reload and the pointer are only passed on.
struct NotedLayouts final : platform::Layouts {
  NotedLayouts(platform::Layouts& real, Calls& calls) : Real(real), Noted(calls) {}

  platform::Item Push(std::string_view layout) override {
    Noted.push_back("Push " + std::string(layout));
    return Real.Push(layout);
  }
  void ClearStack() override {
    Noted.emplace_back("ClearStack");
    Real.ClearStack();
  }
  platform::Item CreateHud(std::string_view layout) override { return Real.CreateHud(layout); }
  platform::Item CreateConsole(std::string_view layout) override { return Real.CreateConsole(layout); }
  void Reload() override { Real.Reload(); }
  platform::Point PointerPosition() const override { return Real.PointerPosition(); }
  bool IsPointerDown() const override { return Real.IsPointerDown(); }

  platform::Layouts& Real;
  Calls& Noted;
};

/// The real game on the real host, which it reaches through the noting services above.
class MenuStart : public testing::Test {
 protected:
  // By now all the members below have been made, so the boot can reach each service.
  MenuStart() { Game.Boot(); }
  // The body runs before any member is destroyed, so the game shuts down while the host and the
  // noting services still stand.
  ~MenuStart() override { Game.Shutdown(); }

  /// Runs frames until a title screen that is newer than the one there was receives the input.
  void UntilNewTitle() {
    // After a reload is asked for, the old title may still be receiving the input. Remembering it
    // keeps the wait from ending at once on that screen.
    const menu::Handler* before = Game.Context().Menus.Receiver();
    // 60 * 30 is 1800 frames, or 30 seconds at 60 frames a second. The check comes before the
    // frame, so no further frame runs once the new title is there.
    for (int frame = 0; frame < 60 * 30; ++frame) {
      const menu::Handler* now = Game.Context().Menus.Receiver();
      if (now != nullptr && now != before && now->Id == menu::ScreenId::IntroMenu) {
        return;
      }
      Machine.RunFrame();
    }
    // This ends the helper alone: the calling test is marked as failed but goes on with its next
    // line.
    FAIL() << "no new title screen in 30 seconds";
  }

  /// What the menu scene's preparation does each time.
  static Calls Preparation() {
    Calls calls = {"LoadFonts Fonts\\Fonts.xml", "Load " + std::string(StuntPicture),
                   "Load " + std::string(MenuPicture), "ClearStack"};
    // IntroMenu stands at both ends, so ten pushes lay out nine different screens, and the last
    // one is the title that UntilNewTitle waits for.
    for (const char* layout : {"IntroMenu", "MainMenu", "ChapterSelect", "RaceSelect", "CarSelect",
                               "CharacterSelect", "Shop", "AudioOptions", "ExtrasCredits", "IntroMenu"}) {
      calls.push_back("Push " + std::string(layout));
    }
    return calls;
  }

  // The order of these members matters. The host needs the folder's path, the noting services need
  // the host and the list, and the game needs them all. It is made last and therefore destroyed
  // first.
  host::TempFolder Home;
  host::Host Machine{{.System = {.Home = Home.Path()}, .SimulatedScreen = platform::Size{1024, 576}}};
  Calls Noted;
  NotedSystem System{Machine, Noted};
  NotedSession Session{Machine.Services().Session, Noted};
  NotedTextures Textures{Machine.Services().Textures, Noted};
  NotedLayouts Layouts{Machine.Services().Layouts, Noted};
  // The host's own services. The tests use them to change a variable or reload the level without
  // going through the noting ones.
  const platform::Services& Real = Machine.Services();
  // The fields are filled by position, so this order must match that of platform::Services. Four
  // are replaced by noting ones: the system, the textures, the layouts and the session.
  platform::Services Services{System,         Real.Log,      Real.Console, Real.Modules, Real.Files,
                              Real.Variables, Real.Texts,    Textures,     Layouts,      Real.Input,
                              Real.Sounds,    Session,       Real.Camera,  Real.Physics, Real.Garage,
                              Real.Network,   Real.Facebook, Real.Steam,   Real.Android, Real.EntryPoints};
  app::Game Game{Services, 1};
};

TEST_F(MenuStart, AsksForTheSceneThenReadiesTheHudAndTheOptionsAndLaysOutTheMainLayoutsOnAClearStack) {
  UntilNewTitle();
  // Whatever the boot noted before the loading fonts is skipped, and the comparison starts at the
  // first request for them.
  const auto start = std::ranges::find(Noted, "LoadFonts Fonts\\LoadingFonts.xml");
  ASSERT_NE(start, Noted.end());
  Calls expected = {"LoadFonts Fonts\\LoadingFonts.xml", "LoadScene Menu", "LoadHudFunctions", "LoadOptions"};
  std::ranges::copy(Preparation(), std::back_inserter(expected));
  // The whole rest of the list has to match, so a call that is repeated, missing or out of place
  // fails the test.
  EXPECT_THAT(Calls(start, Noted.end()), ElementsAreArray(expected));
}

TEST_F(MenuStart, AReloadOfTheMenuSceneRunsItsPreparationInFull) {
  UntilNewTitle();
  // Drops the notes of the first start. The list compared below then holds the reload's calls
  // alone, and a second LoadScene, LoadHudFunctions or LoadOptions would fail it.
  Noted.clear();
  // A plainly wrong width, so that the last check can pass only if the reload works the width out
  // again.
  Real.Variables.SetNumber("VirtualRTx", 1);
  Real.Session.ReloadLevel();
  UntilNewTitle();
  EXPECT_THAT(Noted, ElementsAreArray(Preparation()));
  // The virtual height is 640 and the width keeps the shape of the 1024 by 576 screen: 1024 * 640
  // / 576 is about 1137.78. The 576.0 keeps the division from dropping the fraction.
  EXPECT_DOUBLE_EQ(Real.Variables.GetNumber("VirtualRTx"), 1024 * 640 / 576.0);
}

}  // namespace
}  // namespace app
