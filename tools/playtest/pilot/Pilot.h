#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Services.h"
#include "platform/System.h"

namespace app {
class Game;
}
namespace content {
class Content;
}
namespace host {
class Host;
}
namespace menu {
struct Context;
}

namespace playtest {

/// Something that was asked of the game did not hold. The message reads "expected ..., found ...".
class Failure : public std::runtime_error {
 public:
  Failure(std::string_view expected, std::string_view found);
};

struct Options {
  /// The folder of the player's files; empty for a temporary one.
  std::string Home;
  platform::Device Platform = platform::Device::Win32;
  platform::Size Size = {1024, 576};
  std::uint32_t Seed = 1;
  /// A folder that is searched before the game's own data.
  std::string ExtraData;
  /// Each stands in for the host's own bridge, which offers nothing, and must outlive the pilot.
  platform::FacebookBridge* Facebook = nullptr;
  platform::SteamBridge* Steam = nullptr;
  /// Off, changed data files go unnoticed, so that nothing outside disturbs the game.
  bool WatchFiles = false;
  /// Off, the log is not remembered for `Logged` and `LogLines`, so that a long game does not grow.
  bool KeepLog = true;
  /// A stream that gets the log.
  std::FILE* Echo = nullptr;
};

/// Plays the real game on the real host, without window or sound card, at 60 simulated frames a second.
///
/// Screens, keys and targets are named as in docs/playtest.md. What cannot be done throws `Failure`.
class Pilot {
 public:
  static constexpr int FramesPerSecond = 60;

  /// Boots the game, which then stands before the first frame of the splash screen.
  explicit Pilot(Options options = {});
  ~Pilot();

  /// Ends the game as when its window is closed. From then on no frame runs.
  void Quit();
  /// Likewise, but as if it were killed: nothing is saved.
  void Abandon();
  [[nodiscard]] bool HasQuit() const;
  /// Quits, and boots a new host and game on the same player's files. References into the old ones die.
  void Restart();

  void Frames(int count = 1);
  void Wait(double seconds);
  /// Runs frames until that screen receives the input.
  void Until(std::string_view screen, double seconds = 30);

  /// No frame runs for these two.
  void Down(std::string_view key);
  void Up(std::string_view key);
  /// Down, a frame, up, a frame; likewise a click.
  void Press(std::string_view key);
  void Click(std::string_view target);
  void ClickAt(platform::Point position);
  void Drag(std::string_view target, platform::Point by);
  void DragFrom(platform::Point position, platform::Point by);

  /// A frame follows each of these three.
  void Type(std::string_view text);
  void Console(std::string_view line);
  void Open(std::string_view screen);

  void SetCoins(int coins);
  /// Each raises a run event for the local car.
  void Score(int type, double points);
  void Hit(std::string_view bone, double value);
  void Finish();

  /// Draws the current frame into a PNG file.
  void Shot(const std::string& file);

  /// The class that receives the input; empty when there is none.
  [[nodiscard]] std::string Screen() const;
  [[nodiscard]] int Coins() const;
  [[nodiscard]] std::string Variable(std::string_view name) const;
  [[nodiscard]] std::string Translate(std::string_view key) const;
  [[nodiscard]] bool Shown(std::string_view target) const;
  /// What a visible target shows; for one without a text of its own, such as a button, the first text in it.
  [[nodiscard]] std::string Text(std::string_view target) const;
  [[nodiscard]] platform::Rect Area(std::string_view target) const;
  [[nodiscard]] platform::Point Center(std::string_view target) const;
  /// Every visible text, in tree order, and those of them that look like a translation key.
  [[nodiscard]] std::vector<std::string> Texts() const;
  [[nodiscard]] std::vector<std::string> UntranslatedTexts() const;

  /// Whether a log line since the last boot contains the text.
  [[nodiscard]] bool Logged(std::string_view text) const;
  [[nodiscard]] const std::vector<std::string>& LogLines() const;
  /// The files of the sounds most recently started, the latest last, and how many have `name` in their path.
  [[nodiscard]] const std::vector<std::string>& SoundsPlayed() const;
  [[nodiscard]] int TimesPlayed(std::string_view name) const;
  /// Since the pilot was made.
  [[nodiscard]] std::vector<std::string> MissingAssets() const;

  [[nodiscard]] const std::string& Home() const;
  [[nodiscard]] host::Host& Host() const;
  [[nodiscard]] const platform::Services& Services() const;
  [[nodiscard]] app::Game& Game() const;
  [[nodiscard]] menu::Context& Context() const;
  [[nodiscard]] content::Content& Content() const;

 private:
  struct State;

  void Boot();

  std::unique_ptr<State> Self;
};

}  // namespace playtest
