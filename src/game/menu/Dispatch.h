#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/menu/EdgePanels.h"
#include "game/menu/MenuScreen.h"
#include "platform/MenuEvents.h"

namespace menu {

/// Holds the active screen, the pre-run overlay and the run HUD, and passes every tick and input event to
/// the first of them that exists.
///
/// A replaced object is retired: its scope ends, it gets no more events, and it is destroyed at the end of
/// the frame, so it may finish the handler it is in.
class Dispatch : public platform::MenuEvents {
 public:
  /// `game` is only kept here, so it may be a context that refers back to this object.
  explicit Dispatch(Context& game) : Game(game) {}

  [[nodiscard]] MenuScreen* ActiveMenu() const { return Screen.get(); }
  [[nodiscard]] Handler* CutsceneBars() const { return Overlay.get(); }
  [[nodiscard]] Handler* HUD() const { return RunHud.get(); }
  /// Whether a stunt is loaded, before its start or under way.
  [[nodiscard]] bool InRun() const { return Overlay || RunHud; }
  /// The one that gets the input, if any.
  [[nodiscard]] Handler* Receiver() const;

  void SetActiveMenu(std::unique_ptr<MenuScreen> screen);
  void SetCutsceneBars(std::unique_ptr<Handler> overlay);
  void SetHUD(std::unique_ptr<Handler> hud);

  /// Makes a screen and then makes it the active one.
  template <class ScreenClass, class... Arguments>
  ScreenClass& Open(Arguments&&... arguments) {
    auto screen = std::make_unique<ScreenClass>(Game, std::forward<Arguments>(arguments)...);
    ScreenClass& opened = *screen;
    SetActiveMenu(std::move(screen));
    return opened;
  }

  /// Retires the screen that covers a run, and has the overlay and the HUD show themselves again.
  void ResumeRun();
  /// Empties the layout stack and retires the screen, the overlay and the HUD, as before a level load.
  void Clear();
  /// Destroys what was retired. No handler may be running.
  void DestroyRetired();

  /// Gives `handler` the typed characters until `owner` ends; the latest takeover has them.
  void TakeOverProcessChar(core::Scope& owner, std::function<void(std::string_view)> handler);

  /// The sound of the edge panels, as one screen hands over to the next.
  void ScrapClose();
  /// Drops every waiting thread.
  void Reset();
  /// Starts the menus afresh after a layout reload and makes the screen, the overlay and the HUD anew.
  void ActiveMenu_Refresh();

  void MenuUpdate(double elapsedTime);
  void MenuUpdatePhysics(double elapsedTime);

  void MenuInput(double elapsedTime) override;
  void MenuUpdatePostPhysics(double elapsedTime) override;
  void MenuKeyDown(platform::MenuKey key, bool down, bool pressed) override;
  void KeyInput(platform::KeyCode key) override;
  void ProcessChar(std::string_view character) override;

  void ActiveMenu_MouseClick(const platform::Item& item, platform::Point position) override;
  void ActiveMenu_MouseRelease(const platform::Item& item, platform::Point position) override;
  void ActiveMenu_MouseDoubleClick(const platform::Item& item, platform::Point position) override;
  void ActiveMenu_MouseActivate(const platform::Item& item) override;
  void ActiveMenu_MouseDeactivate(const platform::Item& item) override;
  void ActiveMenu_MouseSwipeBegan() override;
  void ActiveMenu_MouseSwipeChanged(platform::Point delta) override;
  void ActiveMenu_MouseSwipeEnded(platform::Point velocity) override;

  void ActiveMenu_Back_Release(const platform::Item& item) override;
  void ActiveMenu_Proceed_Release(const platform::Item& item) override;
  void ActiveMenu_Left(const platform::Item& item) override;
  void ActiveMenu_Right(const platform::Item& item) override;
  void ActiveMenu_LoadBackground() override;

  EdgePanels Scrap;

 private:
  using CharHandler = std::shared_ptr<std::function<void(std::string_view)>>;

  void Retire(std::unique_ptr<Handler> handler);
  void Fire(platform::MenuKey key, bool down);

  Context& Game;
  std::vector<CharHandler> CharHandlers;
  std::optional<platform::MenuKey> LastMenuKeyIndex;
  double LastMenuKeyDownTimer = 0;
  std::optional<platform::Item> Background;

  // Last, because the scopes of these reach into the members above as they end.
  std::vector<std::unique_ptr<Handler>> Retired;
  std::unique_ptr<Handler> RunHud;
  std::unique_ptr<Handler> Overlay;
  std::unique_ptr<MenuScreen> Screen;
};

}  // namespace menu
