/*
 * Translates SDL events into the input's terms: scan codes become named keys, and mouse and finger
 * positions become points in the virtual UI. The mouse goes through the same calls as a finger,
 * under the id Mouse, and only its left button counts as touching. Event types without a case of
 * their own go on to the pads.
 */
#include "host/window/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>

#include "host/input/Keys.h"

namespace host {
namespace {

/// Where SDL's name for a scan code, with "RVK_" in front, is not the key's name.
constexpr std::pair<SDL_Scancode, std::string_view> KeyNames[] = {
    {SDL_SCANCODE_MINUS, "MINUS"},
    {SDL_SCANCODE_EQUALS, "EQUALS"},
    {SDL_SCANCODE_BACKSPACE, "BACK"},
    {SDL_SCANCODE_LEFTBRACKET, "LBRACKET"},
    {SDL_SCANCODE_RIGHTBRACKET, "RBRACKET"},
    {SDL_SCANCODE_SEMICOLON, "SEMICOLON"},
    {SDL_SCANCODE_APOSTROPHE, "APOSTROPHE"},
    {SDL_SCANCODE_GRAVE, "GRAVE"},
    {SDL_SCANCODE_BACKSLASH, "BACKSLASH"},
    {SDL_SCANCODE_COMMA, "COMMA"},
    {SDL_SCANCODE_PERIOD, "PERIOD"},
    {SDL_SCANCODE_SLASH, "SLASH"},
    {SDL_SCANCODE_LCTRL, "LCONTROL"},
    {SDL_SCANCODE_RCTRL, "RCONTROL"},
    {SDL_SCANCODE_LSHIFT, "LSHIFT"},
    {SDL_SCANCODE_RSHIFT, "RSHIFT"},
    {SDL_SCANCODE_LALT, "LALT"},
    {SDL_SCANCODE_RALT, "RALT"},
    {SDL_SCANCODE_CAPSLOCK, "CAPITAL"},
    {SDL_SCANCODE_SCROLLLOCK, "SCROLL"},
    {SDL_SCANCODE_PAGEUP, "PRIOR"},
    {SDL_SCANCODE_PAGEDOWN, "NEXT"},
    {SDL_SCANCODE_KP_0, "NUMPAD0"},
    {SDL_SCANCODE_KP_1, "NUMPAD1"},
    {SDL_SCANCODE_KP_2, "NUMPAD2"},
    {SDL_SCANCODE_KP_3, "NUMPAD3"},
    {SDL_SCANCODE_KP_4, "NUMPAD4"},
    {SDL_SCANCODE_KP_5, "NUMPAD5"},
    {SDL_SCANCODE_KP_6, "NUMPAD6"},
    {SDL_SCANCODE_KP_7, "NUMPAD7"},
    {SDL_SCANCODE_KP_8, "NUMPAD8"},
    {SDL_SCANCODE_KP_9, "NUMPAD9"},
    {SDL_SCANCODE_KP_PLUS, "ADD"},
    {SDL_SCANCODE_KP_MINUS, "SUBTRACT"},
    {SDL_SCANCODE_KP_MULTIPLY, "MULTIPLY"},
    {SDL_SCANCODE_KP_DIVIDE, "DIVIDE"},
    {SDL_SCANCODE_KP_PERIOD, "DECIMAL"},
    {SDL_SCANCODE_KP_ENTER, "ENTER"},
    {SDL_SCANCODE_AUDIOPREV, "PREVTRACK"},
    {SDL_SCANCODE_AUDIONEXT, "NEXTTRACK"},
};

// Builds a name and looks up its code. The table's name goes before SDL's own: SDL_SCANCODE_PAGEUP
// gives "RVK_PRIOR", while SDL_SCANCODE_A is not in the table and gives "RVK_A". Scan codes stand
// for places on the keyboard, so the player's layout does not change the result.
platform::KeyCode KeyOf(const SDL_KeyboardEvent& event) {
  const SDL_Scancode scancode = event.keysym.scancode;
  const auto named = std::ranges::find(KeyNames, scancode, [](const auto& row) { return row.first; });
  return keys::CodeOf(
      "RVK_" + std::string(named == std::end(KeyNames) ? SDL_GetScancodeName(scancode) : named->second));
}

}  // namespace

SdlInput::SdlInput(RawInput& input) : Input(input), Pads(input) {
  // Fingers and the mouse are each reported once, as themselves.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL sends SDL_TEXTINPUT only while text input is on.
  SDL_StartTextInput();
}

void SdlInput::Handle(const SDL_Event& event, platform::Rect picture, platform::Size ui) {
  // Moves the origin to the picture's corner, then scales to the UI. An 800x600 UI in a 1600x900
  // window has a 1200x900 picture with Left at 200, so x = 800 gives (800 - 200) * 800 / 1200 =
  // 400, the middle. A point on the bars beside the picture falls outside the UI's range, and is
  // passed on as it is.
  const auto at = [&](double x, double y) -> platform::Point {
    return {(x - picture.Left) * ui.Width / picture.Width, (y - picture.Top) * ui.Height / picture.Height};
  };
  // SDL gives a finger's position as a share of the window, in which the picture is centred.
  const auto atFinger = [&] {
    // The picture and its two margins add up to the window: 1200 + 2 * 200 = 1600, so a finger at
    // 0.5 is at 800. Margins are rounded down, so the sum can be one unit short.
    return at(event.tfinger.x * (picture.Width + 2 * picture.Left),
              event.tfinger.y * (picture.Height + 2 * picture.Top));
  };

  switch (event.type) {
    case SDL_KEYDOWN:
      // Repeats of a held key come this way too, as further calls of KeyDown.
      Input.KeyDown(KeyOf(event.key));
      break;
    case SDL_KEYUP:
      Input.KeyUp(KeyOf(event.key));
      break;
    case SDL_TEXTINPUT:
      Input.Type(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      Input.FingerMoved(Mouse, at(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        Input.FingerDown(Mouse, at(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        Input.FingerUp(Mouse, at(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEWHEEL:
      Input.Scroll(event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
      Input.FingerDown(event.tfinger.fingerId, atFinger());
      break;
    case SDL_FINGERMOTION:
      Input.FingerMoved(event.tfinger.fingerId, atFinger());
      break;
    case SDL_FINGERUP:
      Input.FingerUp(event.tfinger.fingerId, atFinger());
      break;
    case SDL_WINDOWEVENT:
      // Once the focus is gone, the release of a held key may never arrive here, and the key would
      // stay down.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        Input.ReleaseAll();
      }
      break;
    default:
      Pads.Handle(event);
  }
}

}  // namespace host
