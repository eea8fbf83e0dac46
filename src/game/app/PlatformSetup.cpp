/*
 * Takes the host from its bare start to an open window with an empty game, then fills in the
 * settings. SetUpPlatform comes first and mounts the file systems before anything else, so that
 * the later steps can read files. ApplyStartSettings then works in layers, each overriding the one
 * before: the modules' defaults, the player's saved variables, and the fixed values that a saved
 * file must not change.
 */
#include "game/app/PlatformSetup.h"

#include <string>

#include "game/core/VirtualSize.h"
#include "platform/Files.h"
#include "platform/LevelSession.h"
#include "platform/Log.h"
#include "platform/Modules.h"
#include "platform/System.h"
#include "platform/Texts.h"

namespace app {
namespace {

using platform::Device;

constexpr std::string_view WindowTitle = "Wreckon Hurlbolt";
constexpr platform::Size WindowSize{1024, 576};
constexpr std::string_view SdCardFolder = "hurlbolt";
constexpr std::string_view DeveloperFolder = "hurlbolt-dev";

// Win32 and iOS match neither branch, so nothing is mounted for them here.
void MountFileSystems(const platform::Services& host) {
  if (host.System.Platform() == Device::N3DS) {
    host.Files.MountDevice("SDMC:", SdCardFolder);
    host.Files.MountDevice("Debug:", DeveloperFolder);
  } else if (host.System.Platform() == Device::Android) {
    host.Files.MountFolder(host.Android.InternalStoragePath());
    // The two paths are joined as they are, so the separator between them has to be part of one of
    // them.
    const std::string package = host.Android.ExternalStoragePath() + host.Android.ExpansionPackagePath();
    host.Log.Print(package);
    host.Files.MountZip(package);
  }
}

/// The prefix of the device's binding variables.
std::string_view InputDeviceOf(Device device) {
  // There is no default case, which lets the compiler report a device that was added without one.
  // Win32 leaves the switch and gets the keyboard.
  switch (device) {
    case Device::Android:
      return "Android";
    case Device::IOS:
      return "Touch";
    case Device::N3DS:
      return "N3DS";
    case Device::Win32:
      break;
  }
  return "keyboard";
}

}  // namespace

void SetUpPlatform(const platform::Services& host) {
  MountFileSystems(host);

  host.Log.SetDebugMode(true, 0);
  if (host.System.Platform() == Device::Win32) {
    host.Log.WriteToFiles("Console.txt", "Console.rtf");
  }
  host.Texts.SetLanguage("English");

  host.Files.SetShaderDirs(
      {"Shaders", "Shaders\\Legacy", "Shaders\\Sprite", "Shaders\\Utils", "Shaders\\Null"});
  host.Files.SetTextureDirs({"Textures", "Textures\\NormalMaps", "Textures\\DiffuseMaps",
                             "Textures\\SpecularMaps", "Textures\\Cars", "Textures\\Characters",
                             "Menu\\Images"});
  host.System.OpenWindow(WindowTitle, WindowSize);
  // Follows OpenWindow, because the virtual size is worked out from the resolution of the window.
  core::SetVirtualRT(host.Variables, host.System.Resolution());
  host.Session.StartEmptyGame();
}

void ApplyStartSettings(const platform::Services& host) {
  host.Modules.Run("InputDevices\\Input");
  host.Modules.Run("Gamesettings");
  host.Variables.Load();

  host.Variables.SetNumber("WorldGravity", -500);
  host.Variables.SetNumber("intpause", 0);
  host.Variables.SetNumber("oldstuff", 1);
  host.Variables.SetNumber("AllowDriver", 1);
  host.Variables.Set("inputdevice0", InputDeviceOf(host.System.Platform()));
  // The settings file holds the size of the window it was saved from, which need not be this one's.
  core::SetVirtualRT(host.Variables, host.System.Resolution());
}

}  // namespace app
