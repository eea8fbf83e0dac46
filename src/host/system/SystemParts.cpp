/*
 * Builds the services in the order the header declares them, since later ones take references to
 * earlier ones, then mounts the data folders in the order given.
 */
#include "host/system/SystemParts.h"

namespace host {

SystemParts::SystemParts(const SystemOptions& options)
    : Player(options.Home),
      Log(options.Log, Player, Entries),
      Files(Player, Log, Calls, options.Seed),
      Variables(Player, Log),
      Texts(Files, Log),
      Modules(Files, Variables, Log),
      Console(Variables, Log, Entries),
      Android(options.Home) {
  for (const auto& folder : options.Data) {
    Files.MountFolder(folder);
  }
}

}  // namespace host
