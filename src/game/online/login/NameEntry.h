#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/core/Scope.h"
#include "game/menu/Context.h"
#include "platform/Layouts.h"

namespace online {

/// The panel in which the player types a name. While it is open it has the typed characters and the
/// on-screen keyboard.
class NameEntry {
 public:
  using Submit = std::function<void(const std::string& name)>;

  /// `root` holds "EnterNamePanel" and "HighscoreName". Return closes the entry and calls `submit`, unless
  /// the name is empty.
  NameEntry(menu::Context& game, const platform::Item& root, Submit submit);

  /// Opens the entry afresh.
  void TypeName(std::string_view nameSuggestion = {});
  void Close();

 private:
  void ProcessChar(std::string_view character);
  void ShowName(std::string_view caret = {});

  menu::Context& Game;
  const platform::Item EnterNamePanel;
  const platform::Item HighscoreName;
  const Submit SubmitName;
  /// The caret always stands at its end.
  std::string NameInput;
  core::Scope WhileOpen;
};

}  // namespace online
