/*
 * Lets the player type a name, and ties whatever lasts only as long as the typing to one scope.
 * `TypeName` restarts that scope and gives it the panel's delayed fade, the keyboard, the
 * character input and the blinking caret. Ending it, by Return or from outside, stops them
 * together.
 */
#include "game/online/login/NameEntry.h"

#include "game/core/Palette.h"
#include "game/core/Text.h"
#include "game/menu/Dispatch.h"
#include "platform/System.h"

namespace online {
namespace {

/// Gives the on-screen keyboard time to slide in.
constexpr int PanelDelayTicks = 30;
constexpr double CaretBlinkTime = 0.5;

}  // namespace

NameEntry::NameEntry(menu::Context& game, const platform::Item& root, Submit submit)
    : Game(game),
      EnterNamePanel(root->Child("EnterNamePanel")),
      HighscoreName(root->Child("HighscoreName")),
      SubmitName(std::move(submit)) {
  // The entry starts out closed; `TypeName` restarts the scope.
  WhileOpen.End();
}

void NameEntry::TypeName(std::string_view nameSuggestion) {
  WhileOpen.Restart();
  NameInput = nameSuggestion;
  ShowName();

  WhileOpen.Run(Game.PhysicsThread, [this]() -> core::Task {
    co_await Game.PhysicsThread.Wait(PanelDelayTicks);
    EnterNamePanel->FadeTo(core::White);
  });
  Game.Host.System.ShowKeyboard();
  WhileOpen.OnEnd([this] {
    EnterNamePanel->FadeTo(core::Invisible);
    Game.Host.System.HideKeyboard();
  });

  Game.Menus.TakeOverProcessChar(WhileOpen, [this](std::string_view character) { ProcessChar(character); });
  WhileOpen.Spawn(Game.GameThread, [this]() -> core::Task {
    for (bool lit = true;; lit = !lit) {
      ShowName(lit ? "_" : " ");
      co_await Game.GameThread.Sleep(CaretBlinkTime);
    }
  });
}

void NameEntry::Close() { WhileOpen.End(); }

void NameEntry::ProcessChar(std::string_view character) {
  if (character == "\b") {
    // Cuts the name where its last character starts, so that a character longer than one byte goes
    // as a whole.
    NameInput.resize(core::PreviousCharacter(NameInput, NameInput.size()));
  } else if (character != "\r") {
    NameInput += character;
  } else if (!NameInput.empty()) {
    // Closes first, so the keyboard is dismissed before the submitter starts its own work.
    Close();
    SubmitName(NameInput);
  }
  // Also runs after Return, where it removes a caret that the ended blinking may have left lit.
  ShowName();
}

void NameEntry::ShowName(std::string_view caret) { HighscoreName->SetText(NameInput + std::string(caret)); }

}  // namespace online
