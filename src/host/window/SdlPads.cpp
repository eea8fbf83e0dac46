/*
 * Opens pads and joysticks as they come and turns their events into key codes with a pressure from
 * 0 to 1. The map Pads, keyed by SDL's instance id, holds for each open device the function that
 * closes it and whether it is a plain joystick. SDL sends joystick events for game controllers as
 * well, so the joystick cases ask the map first; without that, one press would be reported under
 * two sets of keys.
 */
#include "host/window/SdlPads.h"

#include <SDL.h>

#include <algorithm>

#include "host/input/Keys.h"

namespace host {
namespace {

constexpr double StickDeadZone = 0.18;
constexpr double TriggerDeadZone = 0.05;
constexpr int HatDirections = 4;
constexpr int StickKeyCount = 8;

// Measures from the edge of the dead zone, so that pressure starts at 0 there and does not jump. A
// stick half way out gives (0.5 - 0.18) / 0.82, about 0.39. Values inside the zone or on the
// negative side give 0.
double PressureOf(int axisValue, double deadZone) {
  return std::clamp((axisValue / double{SDL_JOYSTICK_AXIS_MAX} - deadZone) / (1 - deadZone), 0.0, 1.0);
}

/// The pad's keys are in SDL's order, without the guide button.
platform::KeyCode ButtonKey(int button) {
  if (button == SDL_CONTROLLER_BUTTON_GUIDE || button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
    return keys::None;
  }
  // Closes the gap that the guide button, 5, leaves: back stays 4 and start goes from 6 to 5.
  return keys::FirstPadButton + (button < SDL_CONTROLLER_BUTTON_GUIDE ? button : button - 1);
}

}  // namespace

SdlPads::SdlPads(RawInput& input)
    : Input(input), Available(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

SdlPads::~SdlPads() {
  // The devices have to be closed while the subsystem still runs.
  for (const auto& [id, pad] : Pads) {
    pad.Close();
  }
  if (Available) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
}

void SdlPads::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYDEVICEADDED:
      // Here `which` is a device index; in the other events it is the instance id.
      Open(event.jdevice.which);
      break;
    case SDL_JOYDEVICEREMOVED:
      Close(event.jdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Input.PadKey(event.cbutton.which, ButtonKey(event.cbutton.button), event.cbutton.state);
      break;
    case SDL_CONTROLLERAXISMOTION:
      // The triggers are SDL's axes 4 and 5, so `trigger` is 0 or 1, and their keys follow the
      // eight of the two sticks.
      if (const int trigger = event.caxis.axis - SDL_CONTROLLER_AXIS_TRIGGERLEFT; trigger >= 0) {
        Input.PadKey(event.caxis.which, keys::FirstPadAxis + StickKeyCount + trigger,
                     PressureOf(event.caxis.value, TriggerDeadZone));
      } else {
        Axis(event.caxis.which, keys::FirstPadAxis + 2 * event.caxis.axis, event.caxis.value);
      }
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      if (IsJoystick(event.jbutton.which) && event.jbutton.button < keys::JoystickButtonCount) {
        Input.PadKey(event.jbutton.which, keys::FirstJoystickButton + event.jbutton.button,
                     event.jbutton.state);
      }
      break;
    case SDL_JOYAXISMOTION:
      // SDL's left and up are negative, and are the keys that end in "_POS".
      if (IsJoystick(event.jaxis.which) && event.jaxis.axis < keys::JoystickAxisCount) {
        Axis(event.jaxis.which, keys::FirstJoystickAxis + 2 * event.jaxis.axis, event.jaxis.value);
      }
      break;
    case SDL_JOYHATMOTION:
      if (IsJoystick(event.jhat.which) && event.jhat.hat == 0) {
        // The hat's bits are up 1, right 2, down 4 and left 8. A diagonal such as 3 presses two
        // keys, and a cleared bit releases its key.
        for (int direction = 0; direction < HatDirections; ++direction) {
          Input.PadKey(event.jhat.which, keys::FirstJoystickHat + direction,
                       (event.jhat.value >> direction) & 1);
        }
      }
      break;
    default:
      break;
  }
}

void SdlPads::Open(int deviceIndex) {
  const PadId id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // Opening a device again would overwrite its Close and lose the first handle.
  if (Pads.contains(id)) {
    return;
  }
  if (SDL_IsGameController(deviceIndex)) {
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
      Pads[id] = {.Close = [controller] { SDL_GameControllerClose(controller); }};
    }
  } else if (SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex)) {
    Pads[id] = {.IsJoystick = true, .Close = [joystick] { SDL_JoystickClose(joystick); }};
    Input.JoystickPlugged(id, {SDL_JoystickGetVendor(joystick), SDL_JoystickGetProduct(joystick)});
  }
}

void SdlPads::Close(PadId pad) {
  // An id that was never opened finds nothing here and is ignored.
  if (const auto unplugged = Pads.extract(pad)) {
    unplugged.mapped().Close();
    Input.PadUnplugged(pad);
  }
}

bool SdlPads::IsJoystick(PadId pad) const { return Pads.contains(pad) && Pads.at(pad).IsJoystick; }

// Both keys are reported each time, so a stick that swings across the centre also lets go of the
// key it left. Negating -32768 fits an int, and the clamp keeps the result at 1.
void SdlPads::Axis(PadId pad, platform::KeyCode negative, int value) {
  Input.PadKey(pad, negative, PressureOf(-value, StickDeadZone));
  Input.PadKey(pad, negative + 1, PressureOf(value, StickDeadZone));
}

}  // namespace host
