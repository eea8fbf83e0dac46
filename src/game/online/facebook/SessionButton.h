#pragma once

namespace online {

class FacebookManager;

/// A widget that the Facebook manager disables, enables and refreshes around each of its actions.
class SessionButton {
 public:
  virtual ~SessionButton() = default;

  virtual void UpdateStatus(const FacebookManager& manager) = 0;
  virtual void Disable() {}
  virtual void Enable() {}
  /// Only the button that started the action shows a spinner.
  virtual void ShowLoading() {}
  virtual void HideLoading() {}
};

}  // namespace online
