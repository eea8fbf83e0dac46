/*
 * Starts the game and passes the host's events on to it. Boot prepares the platform and settings,
 * has the module loader run the main module, which builds the Logic, and opens the first screen.
 * From then on the update events feed the menus, while OnFrameEnd does the work that must not
 * happen in mid-frame: destroying retired screens, rebuilding the Logic and following a new window
 * size. Core outlives each rebuild; events that reach into Parts need the main module to have run.
 */
#include "game/app/Program.h"

#include <fmt/core.h>

#include <functional>

#include "game/app/ConsoleCommands.h"
#include "game/app/Logic.h"
#include "game/app/PlatformSetup.h"
#include "game/core/Accelerometer.h"
#include "game/core/VideoDefaults.h"
#include "game/core/VirtualSize.h"
#include "game/menu/Console.h"
#include "game/menu/Dispatch.h"
#include "game/run/Run.h"
#include "platform/EntryPoints.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app {

Program::Program(const platform::Services& host, std::uint32_t seed) : Core(host, seed) {}

Program::~Program() = default;

void Program::Boot() {
  if (Host.System.Platform() == platform::Device::Win32) {
    WatchFiles();
  }
  SetUpPlatform(Host);
  ApplyStartSettings(Host);

  // The console and the navigator below need Parts, which this call makes.
  RunMainModule();
  Host.Modules.Run("ExtraConfig");
  Host.Modules.Run("devkeys");

  CreateConsole();
  Parts->Navigator.Open(menu::ScreenId::IntroCompanies);
}

void Program::WatchFiles() {
  const auto watch = [this](std::string_view folder, std::string_view pattern, auto callback) {
    Host.Modules.Watch(folder, pattern, Lifetime.Guard(std::bind_front(callback, this)));
  };
  watch(Host.Modules.ScriptFolder(), Host.Modules.ScriptPattern(), &Program::ScriptMonitorCallback);
  watch("Misc\\", "*.txt", &Program::LanguageMonitorCallback);
  watch("Menu\\", "*.rvMenu", &Program::MenuMonitorCallback);
  watch("Fonts\\", "*.xml", &Program::FontMonitorCallback);
}

void Program::ScriptMonitorCallback(std::string_view file) {
  Host.Log.Print(fmt::format("Reloading {}{}", Host.Modules.ScriptFolder(), file));
  Host.Modules.DebugRun(file);
}

void Program::MenuMonitorCallback(std::string_view file) {
  Host.Log.Print(fmt::format("Reloading {}", file));
  Host.Layouts.Reload();
  Parts->RefreshActiveMenu();
}

void Program::FontMonitorCallback(std::string_view file) {
  Host.Log.Print(fmt::format("Reloading {}", file));
}

void Program::RunMainModule() {
  // The first run builds the Logic at once, so that Boot can go on with it. A later run, such as
  // the console's ScriptRefresh, only sets a flag that OnFrameEnd acts on.
  Host.Modules.Define(MainModule, Lifetime.Guard([this] {
    // Whoever runs it again may be part of what it replaces, so that waits for the end of the frame.
    if (Parts) {
      RefreshWanted = true;
    } else {
      ScriptMain();
    }
  }));
  if (Host.Log.IsDebugMode()) {
    Host.Modules.DebugRun(MainModule);
  } else {
    Host.Modules.Run(MainModule);
  }
}

void Program::ScriptMain() {
  // Dropped before the next one is made; a plain assignment would have both alive for a moment, on
  // the same schedulers and key listeners.
  Parts.reset();
  Parts = std::make_unique<app::Logic>(Core);
  RegisterConsoleCommands(*Parts);

  Parts->Content.ReadGameSettings();
  // Popups queued up to this point are discarded, so only unlocks made from now on are announced.
  Parts->Content.UnlockPopups.clear();

  // The 1 stored below is saved with the other variables and read back here as text at the next
  // start. The video defaults are thus applied once and do not overwrite what the player chooses
  // later.
  if (Host.Variables.Get("AlreadyRun") != "1") {
    core::DefaultVideoOptions(Host);
  }
  Host.Variables.SetNumber("AlreadyRun", 1);
  Host.Variables.Save();
}

void Program::CreateConsole() {
  if (Host.System.Platform() != platform::Device::Win32) {
    return;
  }
  Parts->ActiveConsole = std::make_shared<menu::Console>(Parts->Context);
  Host.EntryPoints.Console = Parts->ActiveConsole;
}

// The run is ended and the savegame written while the old Logic still exists, since ScriptMain
// destroys it and reads that savegame into the new one. The console went with the old Logic and
// has to be made again.
void Program::ScriptRefresh() {
  Parts->Menus->Clear();
  Parts->Run->EndRun();
  Parts->SettleAndSave();
  ScriptMain();
  CreateConsole();
  Parts->Navigator.LoadGame();
}

void Program::OnUpdate(double elapsedTime) {
  Parts->Menus->MenuUpdate(elapsedTime);
  Parts->Automation.Update(elapsedTime);
}

void Program::OnUpdatePhysics(double elapsedTime) { Parts->Menus->MenuUpdatePhysics(elapsedTime); }

void Program::OnFrameEnd() {
  Parts->Menus->DestroyRetired();
  // The flag is cleared before the refresh starts, so a request made during it is kept for the
  // next frame's end.
  if (std::exchange(RefreshWanted, false)) {
    ScriptRefresh();
  }
  // A run places its HUD and its touch areas once, so until it is over the picture is only scaled.
  if (!Parts->Menus->InRun() && std::exchange(Resized, false)) {
    core::SetVirtualRT(Host.Variables, Host.System.Resolution());
  }
}

void Program::Prepare() { Parts->Navigator.Prepare(); }

void Program::LoadFailed() { Parts->Navigator.RecoverFromFailedLoad(); }

platform::Texture Program::GeefMeHet() {
  // Refers to the slot in the shared state, so a picture loaded here serves later calls until
  // StartRun empties it.
  platform::Texture& picture = Parts->Shared.LoadingScreen;
  if (!picture) {
    picture = Host.Textures.Load("Loading\\LoadingScreen1.RVT");
  }
  return picture;
}

std::string Program::GetLoadingText() { return Parts->Content.GetLoadingText(); }

void Program::LostFocus() {
  Host.Log.Print("Lost focus");
  for (const char* volume : {"MusicVolume", "FXVolume"}) {
    // A second loss finds the volume muted already, and must keep what the first put aside.
    const auto kept = OldVolumes.try_emplace(volume, Host.Variables.Get(volume)).first;
    // With a volume of 0.8, the first loss keeps 0.8 and sets 0. A second loss reads 0, but the
    // kept 0.8 is what is handed over for saving, not the muted value.
    Host.Variables.HoldForSaving(volume, kept->second);
    Host.Variables.SetNumber(volume, 0);
  }
}

void Program::GainedFocus() {
  Host.Log.Print("Gained focus");
  // Emptying the record lets the next loss store the volumes of that time. Without an earlier loss
  // the loop has nothing to restore.
  for (const auto& [volume, text] : std::exchange(OldVolumes, {})) {
    Host.Variables.Set(volume, text);
    Host.Variables.ReleaseForSaving(volume);
  }
}

void Program::WindowResized() { Resized = true; }

void Program::KeyboardHidden() {
  Host.Log.Print("KeyboardHidden");
  if (auto* screen = Parts->Menus->ActiveMenu()) {
    screen->KeyboardHidden();
  }
}

void Program::ShowSixenseInitScreen(std::string_view message) {
  if (auto* screen = Parts->Menus->ActiveMenu()) {
    screen->ShowSixenseInitScreen(message);
  }
  Host.Log.Print(message);
}

void Program::HideSixenseInitScreen() {
  if (auto* screen = Parts->Menus->ActiveMenu()) {
    screen->HideSixenseInitScreen();
  }
}

platform::Vector Program::GetAccelerometerValues(platform::Vector acceleration) {
  return core::GetAccelerometerValues(acceleration);
}

void Program::configuredevice(std::string_view instanceId) { Core.Devices.configuredevice(instanceId); }

}  // namespace app
