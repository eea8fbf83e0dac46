/*
 * Shows the caption that fits the login state, or a spinner while loading. UpdateStatus picks and
 * colours the caption, ShowLoading hides both captions and starts the animation, and HideLoading
 * removes the spinner alone, so a caption returns with the next UpdateStatus. The action of a
 * release also depends on the login state.
 */
#include "game/online/widgets/FacebookButton.h"

#include "game/core/Palette.h"
#include "game/online/facebook/FacebookManager.h"

namespace online {
namespace {

constexpr double FadeRate = 4;
constexpr double SpinnerFrameTime = 0.05;

}  // namespace

FacebookButton::FacebookButton(menu::Context& game, menu::NewItemList& list, std::string_view templateFile,
                               FacebookManager& manager, std::string_view offlineName,
                               std::string_view onlineName)
    : SessionElement(game, list, templateFile, menu::MenuElements::Pointer::SelectsOnHover),
      FBManager(manager),
      OfflineName(offlineName),
      OnlineName(onlineName) {
  for (const platform::Item& part : {OfflineNameItem, OnlineNameItem, LoadImageButton}) {
    part->SetFadeRate(FadeRate);
  }
  // Registration comes last, when the captions and the spinner are ready for calls from the
  // manager.
  manager.AddButton(Lifetime, *this);
}

void FacebookButton::UpdateStatus(const FacebookManager& manager) {
  const bool online = manager.IsLoginValid();
  const platform::Item& caption = online ? OnlineNameItem : OfflineNameItem;
  caption->SetText(Game.Translate(online ? OnlineName : OfflineName));
  // The caption is white while the button is enabled and red while it is disabled.
  caption->FadeTo(Enabled ? core::White : core::Red);
  (online ? OfflineNameItem : OnlineNameItem)->FadeTo(core::Invisible);
}

void FacebookButton::ShowLoading() {
  SessionElement::ShowLoading();
  OfflineNameItem->FadeTo(core::Invisible);
  OnlineNameItem->FadeTo(core::Invisible);
  LoadImageButton->FadeTo(core::White);

  // Ends a spinner that still runs; a second ShowLoading would otherwise leave two loops changing
  // the same image.
  core::EndThread(LoadingThread);
  LoadingThread = Lifetime.Run(Game.GameThread, [this]() -> core::Task {
    // The loop has no end of its own and wraps to image 0 after the last one. LoadingImages must
    // hold at least one image, for the remainder as well as the index.
    for (std::size_t frame = 0;; frame = (frame + 1) % FBManager.LoadingImages.size()) {
      co_await Game.GameThread.Sleep(SpinnerFrameTime);
      LoadImageButton->SetImage(FBManager.LoadingImages[frame]);
    }
  });
}

void FacebookButton::HideLoading() {
  SessionElement::HideLoading();
  LoadImageButton->FadeTo(core::Invisible);
  core::EndThread(LoadingThread);
}

void FacebookButton::SetActions(Hook offline, Hook online) {
  // The login state is read at each release, so a login after SetActions already selects the
  // online action.
  OnReleased = [this, offline = std::move(offline), online = std::move(online)] {
    Call(FBManager.IsLoginValid() ? online : offline);
  };
}

}  // namespace online
