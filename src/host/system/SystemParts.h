#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/system/AndroidStorage.h"
#include "host/system/CallQueue.h"
#include "host/system/CommandConsole.h"
#include "host/system/DataFolders.h"
#include "host/system/FileSystem.h"
#include "host/system/Logger.h"
#include "host/system/ModuleLoader.h"
#include "host/system/PlayerFiles.h"
#include "host/system/Translations.h"
#include "host/system/VariableStore.h"
#include "platform/EntryPoints.h"

namespace host {

struct SystemOptions {
  /// The folder of the player's files.
  std::string Home;
  std::vector<std::string> Data = DataFolders();
  LogOptions Log;
  std::uint32_t Seed = 1;
};

/// The services that every other part of the host stands on, wired together, with the data mounted.
struct SystemParts {
  explicit SystemParts(const SystemOptions& options);
  SystemParts(const SystemParts&) = delete;
  SystemParts& operator=(const SystemParts&) = delete;

  platform::EntryPoints Entries;
  CallQueue Calls;
  PlayerFiles Player;
  Logger Log;
  FileSystem Files;
  VariableStore Variables;
  Translations Texts;
  ModuleLoader Modules;
  CommandConsole Console;
  AndroidStorage Android;
};

}  // namespace host
