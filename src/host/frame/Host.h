#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/system/SystemParts.h"
#include "platform/Services.h"
#include "platform/System.h"

namespace host {

class Painter;
class RawInput;
class SoundService;
class Ui;
class World;
struct FrameCost;

struct HostOptions {
  SystemOptions System;
  platform::Device Platform = platform::Device::Win32;
  /// With a size there is no window and no sound card, and each frame takes `Host::SimulatedFrameTime`.
  std::optional<platform::Size> SimulatedScreen;
  bool WatchFiles = true;
  /// Each stands in for the host's own bridge, which offers nothing, and must outlive the host.
  platform::FacebookBridge* Facebook = nullptr;
  platform::SteamBridge* Steam = nullptr;
};

/// Owns every part of the host, hands the game its services and runs its frames.
class Host final : public platform::System {
 public:
  static constexpr double SimulatedFrameTime = 1.0 / 60;

  explicit Host(const HostOptions& options);
  ~Host() override;

  [[nodiscard]] const platform::Services& Services() const;

  // For tools and tests.
  [[nodiscard]] SystemParts& Parts() const;
  [[nodiscard]] RawInput& Devices() const;
  [[nodiscard]] Ui& Layouts() const;
  [[nodiscard]] SoundService& Sounds() const;
  [[nodiscard]] host::World& World() const;
  [[nodiscard]] platform::Size VirtualSize() const;
  /// Runs a frame of that length, whatever the clock says.
  void Advance(double elapsedTime);
  /// Draws the current frame into a PNG file. Throws `std::runtime_error` with the reason it cannot.
  void SavePicture(const std::string& file);
  /// Has a simulated host draw its frames as a window would, where nobody sees them.
  void DrawUnseen(bool draws);
  /// `observer` is called at the end of each `RunFrame`.
  void ObserveFrames(std::function<void(const FrameCost&)> observer);

  platform::Device Platform() const override;
  int PerformanceIndex() const override { return 0; }
  std::size_t MemoryInUse() const override;
  /// Throws `WindowError`.
  void OpenWindow(std::string_view title, platform::Size size) override;
  platform::Size Resolution() const override;
  bool IsWindowed() const override;
  std::vector<std::string> VideoModes() const override;
  bool RunFrame() override;
  void Quit() override;
  void ShowMessageBox(std::string_view title, std::string_view text) override;
  void OpenWebPage(std::string_view address) override;
  void ShowKeyboard() override;
  void HideKeyboard() override;
  /// Reads the HUD's layouts ahead.
  void LoadHudFunctions() override;
  /// Puts the window in the video mode that "VideoMode" asks for.
  void LoadOptions() override;

 private:
  struct State;

  [[nodiscard]] platform::Size WindowSize() const;
  Painter& ReadyPainter();
  void HeedSignals();
  void FitToScreen();
  void PollWatches(double elapsedTime);
  void RunTicks(double elapsedTime);
  void LoadLevel();
  void Present();

  std::unique_ptr<State> Self;
};

}  // namespace host
