/*
 * Routes ticks and input to the screen, the overlay or the HUD and manages their replacement.
 * Events ask Receiver or ActiveMenu afresh, so a handler that swaps screens affects the very next
 * call. The setters exchange the pointer first and then retire the old object, which ends its
 * Lifetime but keeps its memory until DestroyRetired. Menu keys pass through the repeat timer into
 * Fire, and typed characters go to the latest takeover, or to the receiver if there is none.
 */
#include "game/menu/Dispatch.h"

#include "game/menu/SharedState.h"
#include "platform/System.h"

namespace menu {
namespace {

constexpr double RepeatDelay = 0.25;
constexpr double RepeatPeriod = 0.05;

/// Calls an operation on the receiver, if there is one.
template <class Receiver, class Operation, class... Arguments>
void Call(Receiver* receiver, Operation operation, const Arguments&... arguments) {
  if (receiver != nullptr) {
    (receiver->*operation)(arguments...);
  }
}

}  // namespace

// A screen shuts out the overlay and the HUD, and the overlay shuts out the HUD. The result is
// null when none exists, which Call ignores.
Handler* Dispatch::Receiver() const {
  if (Screen) {
    return Screen.get();
  }
  return Overlay ? Overlay.get() : RunHud.get();
}

void Dispatch::SetActiveMenu(std::unique_ptr<MenuScreen> screen) {
  Retire(std::exchange(Screen, std::move(screen)));
  if (Screen) {
    Game.Log("^2Screen: " + std::string(ScreenName(Screen->Id)));
    // A screen that opens late in a frame must not be drawn with its frame out of place.
    Scrap.ScrapUpdate(*Screen, 0);
  }
}

void Dispatch::SetCutsceneBars(std::unique_ptr<Handler> overlay) {
  Retire(std::exchange(Overlay, std::move(overlay)));
}

void Dispatch::SetHUD(std::unique_ptr<Handler> hud) { Retire(std::exchange(RunHud, std::move(hud))); }

void Dispatch::Retire(std::unique_ptr<Handler> handler) {
  if (handler) {
    // Gives up what the object holds through its scope, such as a character takeover, now and not
    // only at its destruction.
    handler->Lifetime.End();
    Retired.push_back(std::move(handler));
  }
}

void Dispatch::ResumeRun() {
  SetActiveMenu(nullptr);
  // Both are told, although Receiver would pick just one of them.
  for (Handler* covered : {Overlay.get(), RunHud.get()}) {
    Call(covered, &Handler::Resume);
  }
}

void Dispatch::Clear() {
  Game.Host.Layouts.ClearStack();
  SetActiveMenu(nullptr);
  SetCutsceneBars(nullptr);
  SetHUD(nullptr);
}

void Dispatch::DestroyRetired() { Retired.clear(); }

void Dispatch::TakeOverProcessChar(core::Scope& owner, std::function<void(std::string_view)> handler) {
  // The shared pointer gives the takeover an identity to erase by. If A takes over and then B,
  // ending A leaves B in charge, while ending B first hands the characters back to A.
  const auto takeover = std::make_shared<CharHandler::element_type>(std::move(handler));
  CharHandlers.push_back(takeover);
  owner.OnEnd([this, takeover] { std::erase(CharHandlers, takeover); });
}

void Dispatch::ScrapClose() { Game.PlaySound("Audio\\CloseSlider*.WAV"); }

void Dispatch::Reset() {
  Game.GameThread.Reset();
  Game.PhysicsThread.Reset();
  Game.PostPhysicsThread.Reset();
}

void Dispatch::ActiveMenu_Refresh() {
  // Each of these stays alive, retired, until the end of the frame.
  Handler* const held[] = {Screen.get(), Overlay.get(), RunHud.get()};
  SetActiveMenu(nullptr);
  LastMenuKeyIndex.reset();
  LastMenuKeyDownTimer = 0;
  Scrap = {};
  // Only the ScreenMemory part is cleared; the rest of the shared state survives.
  static_cast<ScreenMemory&>(Game.Shared) = {};
  // This has to come before the Refresh calls, or it would drop the threads that the new objects
  // start.
  Reset();
  for (Handler* handler : held) {
    Call(handler, &Handler::Refresh);
  }
}

void Dispatch::MenuUpdate(double elapsedTime) {
  // Threads run first and may change the screen, so the receiver is looked up after them.
  Game.GameThread.Select(elapsedTime);
  Call(Receiver(), &Handler::Update, elapsedTime);
  // Update may have closed the screen.
  if (Screen) {
    Scrap.ScrapUpdate(*Screen, elapsedTime);
  }
}

void Dispatch::MenuUpdatePhysics(double elapsedTime) {
  // One tick per call, whatever the elapsed time.
  Game.PhysicsThread.Select(1);
  Call(Receiver(), &Handler::UpdatePhysics, elapsedTime);
}

void Dispatch::MenuUpdatePostPhysics(double /*elapsedTime*/) { Game.PostPhysicsThread.Select(1); }

void Dispatch::MenuInput(double elapsedTime) {
  LastMenuKeyDownTimer -= elapsedTime;
  Call(Receiver(), &Handler::Input, elapsedTime);
}

// A key fires when first pressed and then repeats. With frames of 0.016 seconds the timer falls
// from 0.25 to -0.006 after 16 frames, the key fires and the timer becomes 0.044, so the next
// repeat comes three frames later. Releasing a key other than the remembered one changes nothing.
void Dispatch::MenuKeyDown(platform::MenuKey key, bool down, bool pressed) {
  if (!pressed) {
    if (key == LastMenuKeyIndex) {
      LastMenuKeyIndex.reset();
    }
  } else if (key != LastMenuKeyIndex) {
    LastMenuKeyIndex = key;
    LastMenuKeyDownTimer = RepeatDelay;
    Fire(key, down);
  } else if (LastMenuKeyDownTimer < 0) {
    // Adding to what is left keeps the rhythm when a frame comes late.
    LastMenuKeyDownTimer += RepeatPeriod;
    Fire(key, down);
  }
}

void Dispatch::Fire(platform::MenuKey key, bool down) {
  struct Action {
    platform::MenuKey Key;
    void (Handler::*Operation)();
    bool Repeats = false;
  };
  using enum platform::MenuKey;
  static constexpr Action actions[] = {
      {Left, &Handler::Left, true}, {Right, &Handler::Right, true},     {Up, &Handler::Up, true},
      {Down, &Handler::Down, true}, {Proceed, &Handler::Proceed},       {Back, &Handler::Back},
      {Switch, &Handler::Switch},   {ToggleMenu, &Handler::ToggleMenu},
  };
  for (const Action& action : actions) {
    // Directions fire even without `down`; Proceed, Back, Switch and ToggleMenu need it.
    if (action.Key == key && (down || action.Repeats)) {
      Call(Receiver(), action.Operation);
    }
  }
}

void Dispatch::KeyInput(platform::KeyCode key) { Call(Receiver(), &Handler::KeyInput, key); }

void Dispatch::ProcessChar(std::string_view character) {
  if (CharHandlers.empty()) {
    Call(Receiver(), &Handler::ProcessChar, character);
    return;
  }
  // A copy, because the handler may end its own takeover.
  const CharHandler handler = CharHandlers.back();
  (*handler)(character);
}

void Dispatch::ActiveMenu_MouseClick(const platform::Item& item, platform::Point position) {
  Call(Receiver(), &Handler::MouseClick, item, position);
}

void Dispatch::ActiveMenu_MouseRelease(const platform::Item& item, platform::Point position) {
  Call(Receiver(), &Handler::MouseRelease, item, position);
}

// Double clicks, activation and swipes are operations of MenuScreen, so the overlay and the HUD do
// not get them.
void Dispatch::ActiveMenu_MouseDoubleClick(const platform::Item& item, platform::Point position) {
  Call(ActiveMenu(), &MenuScreen::MouseDoubleClick, item, position);
}

void Dispatch::ActiveMenu_MouseActivate(const platform::Item& item) {
  Call(ActiveMenu(), &MenuScreen::MouseActivate, item);
}

void Dispatch::ActiveMenu_MouseDeactivate(const platform::Item& item) {
  Call(ActiveMenu(), &MenuScreen::MouseDeactivate, item);
}

void Dispatch::ActiveMenu_MouseSwipeBegan() { Call(ActiveMenu(), &MenuScreen::MouseSwipeBegan); }

void Dispatch::ActiveMenu_MouseSwipeChanged(platform::Point delta) {
  Call(ActiveMenu(), &MenuScreen::MouseSwipeChanged, delta);
}

void Dispatch::ActiveMenu_MouseSwipeEnded(platform::Point velocity) {
  Call(ActiveMenu(), &MenuScreen::MouseSwipeEnded, velocity);
}

void Dispatch::ActiveMenu_Back_Release(const platform::Item& /*item*/) {
  if (Game.Host.System.Platform() != platform::Device::Win32) {
    Call(ActiveMenu(), &MenuScreen::Back);
  }
}

// The button passes its item to ProceedButton, while the key calls Proceed.
void Dispatch::ActiveMenu_Proceed_Release(const platform::Item& item) {
  Call(ActiveMenu(), &MenuScreen::ProceedButton, item);
}

void Dispatch::ActiveMenu_Left(const platform::Item& /*item*/) { Call(ActiveMenu(), &MenuScreen::Left); }

void Dispatch::ActiveMenu_Right(const platform::Item& /*item*/) { Call(ActiveMenu(), &MenuScreen::Right); }

void Dispatch::ActiveMenu_LoadBackground() {
  if (!Background) {
    Background = Game.Host.Layouts.Push("Background");
  }
}

}  // namespace menu
