#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/Viewport.h"
#include "platform/Layouts.h"

namespace platform {
class Log;
class Texts;
class Variables;
struct EntryPoints;
}  // namespace platform

namespace host {

class Assets;

namespace ui {
struct DrawItem;
}

/// What a script sees of an item.
struct VisibleItem {
  std::string Name;
  std::string Id;
  std::string Text;
  /// In virtual units: the part that is on the screen and not clipped away, which may be none.
  platform::Rect Area;
  /// Where a click goes: the middle of `Area`, or of the whole item when none of it is on the screen.
  platform::Point Center;
  /// How many of the items that follow it in the list lie inside it.
  int Descendants = 0;
};

/// The layout service with its pictures and fonts. It needs no window; `UiRenderer` draws it.
class Ui final : public platform::Layouts {
 public:
  Ui(Assets& assets, platform::Log& log, const platform::Variables& variables, const platform::Texts& texts,
     platform::EntryPoints& game);
  ~Ui() override;

  [[nodiscard]] platform::Textures& Textures();

  platform::Item Push(std::string_view layout) override;
  void ClearStack() override;
  platform::Item CreateHud(std::string_view layout) override;
  platform::Item CreateConsole(std::string_view layout) override;
  void Reload() override;
  /// Parses the layouts of the run HUD, those in "Menu/HUD/" and its "Elements/", if it has not yet.
  void ReadHudLayouts();
  [[nodiscard]] platform::Point PointerPosition() const override;
  [[nodiscard]] bool IsPointerDown() const override;

  /// In pixels.
  void SetWindowSize(int width, int height);
  /// Converts between pixels and virtual units, whose size is "VirtualRTx" by "VirtualRTy".
  [[nodiscard]] Viewport View() const;

  /// Advances fades and tweens by real seconds. Call it once a frame, after the game's update.
  void Update(double elapsedTime);

  void ShowConsole(bool open);
  /// Until `HideLoading`, nothing but the loading screen is drawn.
  void ShowLoading(const platform::Texture& picture, std::string_view tip);
  /// Shows a message in the loading screen's place; `HideLoading` ends it too.
  void ShowMessage(std::string_view title, std::string_view text);
  void HideLoading();

  /// In virtual units.
  void MovePointer(platform::Point position);
  /// May change the screen: collect the listeners on the pointer's key before calling it. True when the
  /// press is on an item that takes the pointer.
  bool PressPointer();
  void ReleasePointer();
  /// Ends a press without a release, so that nothing is clicked, and points at nothing any more.
  void WithdrawPointer();
  /// Notches of the wheel, positive away from the player.
  void Scroll(double notches);

  /// Whether a screen's layout shows above the HUD layer. A closed pause menu does not.
  [[nodiscard]] bool HasMenuOnTop() const;
  /// In tree order: the HUD layer, the top layout, the open console.
  [[nodiscard]] std::vector<VisibleItem> VisibleItems() const;
  /// What there is to draw, from back to front. Valid until the next call of anything else.
  [[nodiscard]] const std::vector<ui::DrawItem>& DrawList();

 private:
  struct Parts;
  std::unique_ptr<Parts> Self;
};

}  // namespace host
