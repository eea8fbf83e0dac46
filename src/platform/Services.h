#pragma once

namespace platform {

class AndroidBridge;
class Camera;
class Console;
class FacebookBridge;
class Files;
class Garage;
class Input;
class Layouts;
class LevelSession;
class Log;
class Modules;
class Network;
class Physics;
class Sounds;
class SteamBridge;
class System;
class Texts;
class Textures;
class Variables;
struct EntryPoints;

/// Everything the host offers the game. Include a service's own header to call it.
struct Services {
  platform::System& System;
  platform::Log& Log;
  platform::Console& Console;
  platform::Modules& Modules;
  platform::Files& Files;
  platform::Variables& Variables;
  platform::Texts& Texts;
  platform::Textures& Textures;
  platform::Layouts& Layouts;
  platform::Input& Input;
  platform::Sounds& Sounds;
  platform::LevelSession& Session;
  platform::Camera& Camera;
  platform::Physics& Physics;
  platform::Garage& Garage;
  platform::Network& Network;
  platform::FacebookBridge& Facebook;
  platform::SteamBridge& Steam;
  platform::AndroidBridge& Android;

  /// The way back: the game fills this in and the host calls through it.
  platform::EntryPoints& EntryPoints;
};

}  // namespace platform
