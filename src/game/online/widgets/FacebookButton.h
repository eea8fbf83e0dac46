#pragma once

#include <string>
#include <string_view>

#include "game/online/widgets/SessionElement.h"

namespace online {

constexpr std::string_view FacebookButtonTemplate = "Elements/MenuFacebookButton.rvMenu";

/// A text button with one caption for each login state, and a spinner. It registers itself with the manager.
class FacebookButton : public SessionElement {
 public:
  FacebookButton(menu::Context& game, menu::NewItemList& list, std::string_view templateFile,
                 FacebookManager& manager, std::string_view offlineName, std::string_view onlineName);

  void UpdateStatus(const FacebookManager& manager) override;
  void ShowLoading() override;
  void HideLoading() override;

  /// Makes a release run the action that fits the login state. Either may be empty.
  void SetActions(Hook offline, Hook online);

 private:
  const FacebookManager& FBManager;
  const std::string OfflineName;
  const std::string OnlineName;
  const platform::Item OfflineNameItem = Item->Child("OfflineName");
  const platform::Item OnlineNameItem = Item->Child("OnlineName");
  const platform::Item LoadImageButton = Item->Child("LoadImage");
  core::Thread LoadingThread;
};

}  // namespace online
