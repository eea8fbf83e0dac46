#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/app/Runtime.h"
#include "game/core/Scope.h"
#include "platform/ProgramEvents.h"

namespace app {

struct Logic;

/// The boot sequence, the main module, and the host's calls about frames, focus and loading.
class Program : public platform::ProgramEvents {
 public:
  Program(const platform::Services& host, std::uint32_t seed);
  ~Program() override;

  void Boot();
  [[nodiscard]] app::Logic& Logic() const { return *Parts; }

  void OnUpdate(double elapsedTime) override;
  void OnUpdatePhysics(double elapsedTime) override;
  void OnFrameEnd() override;

  void Prepare() override;
  void LoadFailed() override;
  platform::Texture GeefMeHet() override;
  std::string GetLoadingText() override;

  void GainedFocus() override;
  void LostFocus() override;
  void WindowResized() override;
  void KeyboardHidden() override;

  void ShowSixenseInitScreen(std::string_view message) override;
  void HideSixenseInitScreen() override;
  platform::Vector GetAccelerometerValues(platform::Vector acceleration) override;
  void configuredevice(std::string_view instanceId) override;

 private:
  void WatchFiles();
  void ScriptMonitorCallback(std::string_view file);
  void MenuMonitorCallback(std::string_view file);
  void FontMonitorCallback(std::string_view file);
  /// The catalogue translates its texts as it is built, so new ones show only after a restart.
  void LanguageMonitorCallback(std::string_view /*file*/) {}

  /// Gives the module loader the main module and has it run for the first time.
  void RunMainModule();
  void ScriptMain();
  void CreateConsole();
  /// Saves, runs the main module again and returns to the title.
  void ScriptRefresh();

  Runtime Core;
  const platform::Services& Host = Core.Host;
  std::unique_ptr<app::Logic> Parts;
  /// The volume variables as they were before the focus was lost.
  std::map<std::string, std::string> OldVolumes;
  bool RefreshWanted = false;
  /// The virtual UI size has yet to follow the window.
  bool Resized = false;
  core::Scope Lifetime;
};

}  // namespace app
