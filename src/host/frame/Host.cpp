/*
 * Builds the parts of the running program in one State and offers them to the game as a set of
 * services. It begins without a window; OpenWindow adds the desktop window, the painter that draws
 * to it and the sound device, and until then pictures come from an offscreen painter made on
 * demand. Quitting is a flag set here, by the game or by a signal. Many calls check for the
 * desktop window, so that the host also works without one.
 */
#include "host/frame/Host.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "host/frame/HostState.h"
#include "host/window/WebPages.h"

namespace host {

// Runs while the host's `Self` is still unset, so the parts may store the reference to the host
// but must not call through it yet. With a simulated screen no signals are caught.
Host::State::State(Host& host, const HostOptions& options)
    : Options(options),
      Signals(options.SimulatedScreen ? std::optional<QuitSignals>() : std::make_optional<QuitSignals>()),
      System(options.System),
      Layouts(System.Files, System.Log, System.Variables, System.Texts, System.Entries),
      Pointer(Layouts),
      Input(System, Pointer),
      Sounds(System.Files, System.Variables, System.Log),
      Network(System.Log, System.Variables, System.Player.Folder()),
      World({System.Files, System.Log, System.Variables, Sounds, System.Entries,
             std::bind_front(&Host::ShowMessageBox, &host)}),
      Services{.System = host,
               .Log = System.Log,
               .Console = System.Console,
               .Modules = System.Modules,
               .Files = System.Files,
               .Variables = System.Variables,
               .Texts = System.Texts,
               .Textures = Layouts.Textures(),
               .Layouts = Layouts,
               .Input = Input,
               .Sounds = Sounds,
               .Session = World,
               .Camera = World,
               .Physics = World,
               .Garage = World,
               .Network = Network,
               .Facebook = options.Facebook ? *options.Facebook : NoFacebook,
               .Steam = options.Steam ? *options.Steam : NoSteam,
               .Android = System.Android,
               .EntryPoints = System.Entries} {}

Host::Host(const HostOptions& options) : Self(std::make_unique<State>(*this, options)) { FitToScreen(); }

Host::~Host() = default;

const platform::Services& Host::Services() const { return Self->Services; }

SystemParts& Host::Parts() const { return Self->System; }

RawInput& Host::Devices() const { return Self->Input; }

Ui& Host::Layouts() const { return Self->Layouts; }

SoundService& Host::Sounds() const { return Self->Sounds; }

World& Host::World() const { return Self->World; }

platform::Size Host::VirtualSize() const { return Self->Layouts.View().Virtual; }

void Host::SavePicture(const std::string& file) {
  ReadyPainter().Save(Self->World.Drawing(), Self->Layouts, file);
}

void Host::DrawUnseen(bool draws) { Self->DrawsUnseen = draws; }

void Host::ObserveFrames(std::function<void(const FrameCost&)> observer) {
  Self->Observer = std::move(observer);
}

Painter& Host::ReadyPainter() {
  // Made at the first need and then kept. After OpenWindow the painter is the desktop's, and no
  // offscreen window is created.
  if (!Self->Painter) {
    Self->Painter.emplace(Self->Offscreen.emplace(Window::Kind::Offscreen, "", WindowSize()), Self->System);
  }
  return *Self->Painter;
}

platform::Device Host::Platform() const { return Self->Options.Platform; }

std::size_t Host::MemoryInUse() const {
  std::size_t mappedPages = 0;
  std::size_t residentPages = 0;
  // The first two numbers are the total and the resident pages. If the file cannot be read, both
  // stay 0 and so does the result.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  // The kernel counts in pages: 1000 resident pages of 4096 bytes make 4096000 bytes.
  return residentPages * ::sysconf(_SC_PAGESIZE);
}

void Host::OpenWindow(std::string_view title, platform::Size size) {
  // A second call changes nothing, and a simulated screen never gets a real window.
  if (Self->Options.SimulatedScreen || Self->Desktop) {
    return;
  }
  // The window has to exist before the painter that draws to it. Emplacing also replaces an
  // offscreen painter made earlier.
  Self->Painter.emplace(Self->Desktop.emplace(title, size, Self->System, Self->Input).Window, Self->System);
  Self->Sounds.OpenDevice();
  // The resolution now comes from the real window, so the layouts must be fitted again.
  FitToScreen();
}

platform::Size Host::Resolution() const {
  // No layout fits a narrower or a wider shape, so such a window gets bars.
  constexpr double narrowest = 5.0 / 4;
  constexpr double widest = 2.4;
  const auto [width, height] = WindowSize();
  // At most one side shrinks: 3000 by 1000 becomes 2400 by 1000, and 1000 by 1000 becomes 1000 by
  // 800.
  return {std::min(width, std::ceil(height * widest)), std::min(height, std::ceil(width / narrowest))};
}

platform::Size Host::WindowSize() const {
  // The real window goes first, then the simulated screen, and last the size the viewport already
  // has.
  return Self->Desktop ? Self->Desktop->Window.PixelSize()
                       : Self->Options.SimulatedScreen.value_or(Viewport().Window);
}

bool Host::IsWindowed() const { return !Self->Desktop || Self->Desktop->Window.IsWindowed(); }

std::vector<std::string> Host::VideoModes() const {
  if (Self->Desktop) {
    return Self->Desktop->Window.VideoModes();
  }
  return {fmt::format("{}x{}", WindowSize().Width, WindowSize().Height)};
}

void Host::Quit() { Self->Ending = true; }

void Host::HeedSignals() {
  if (Self->Signals && Self->Signals->Take()) {
    // Kept apart from the ending flag, because the loop of an open message box gives way to a
    // signal but does not look at Quit.
    Self->Signalled = true;
    Quit();
  }
}

void Host::ShowMessageBox(std::string_view title, std::string_view text) {
  Self->System.Log.Print(fmt::format("Message box: {}: {}", title, text));
  // Without a window nobody could press anything and the loop below would wait on, so the log line
  // has to do.
  if (!Self->Desktop) {
    return;
  }
  // Drawn here, since the system's own boxes fail to show on a desktop without X core fonts.
  Self->Layouts.ShowMessage(title, text);
  do {
    // The loop holds up the caller and with it the normal frames, so it has to follow changes of
    // the window's size itself.
    FitToScreen();
    if (!Self->Desktop->Window.IsMinimised()) {
      Self->Painter->Show(nullptr, Self->Layouts);
    }
    HeedSignals();
  } while (!Self->Signalled && !Self->Desktop->TakePress());
  Self->Layouts.HideLoading();
}

void Host::OpenWebPage(std::string_view address) {
  if (address.empty()) {
    return;
  }
  // Without a window no browser is started; the address is only checked and logged.
  const bool opened = IsWebAddress(address) && (!Self->Desktop || OpenInBrowser(address));
  Self->System.Log.Print(fmt::format("{} the web page {}", opened ? "Opening" : "^1Cannot open", address));
}

void Host::ShowKeyboard() { Self->Input.ShowKeyboard(true); }

void Host::HideKeyboard() { Self->Input.ShowKeyboard(false); }

void Host::LoadHudFunctions() { Self->Layouts.ReadHudLayouts(); }

void Host::LoadOptions() {
  if (Self->Desktop) {
    Self->Desktop->FollowVideoMode();
  }
}

}  // namespace host
