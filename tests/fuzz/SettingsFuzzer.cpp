// Any "Config.cfg" is read, and written so that it reads the same; the host then works with its values.
#include "fuzz/Fuzzer.h"
#include "fuzz/Machine.h"
#include "host/audio/SoundService.h"
#include "host/input/Bindings.h"
#include "host/input/Keys.h"
#include "host/net/Address.h"

namespace {

constexpr std::string_view FileName = "Config.cfg";

void Use(host::VariableStore& settings, host::SystemParts& system) {
  std::ignore = host::Bindings(settings).ActionsOf(host::keys::CodeOf("RVK_UP"), host::Keyboard);
  host::SoundService(system.Files, settings, system.Log).Update(1, {});
  // Text that is no address gives nothing and is not checked. From one that parses, no path, user
  // part, space or line break may end up in the name.
  if (const auto server = host::ParseAddress(settings.Get("GameServerHost"), 1)) {
    fuzz::Require(server->Name.find_first_of("/@?# \r\n") == std::string::npos, "a host name is only that");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  fuzz::Machine& machine = fuzz::Machine::ForNextInput();
  host::SystemParts& system = machine.Host.Parts();
  // Each call makes a new store, so that the second carries nothing over from the first except
  // through the file.
  const auto loadAndSave = [&] {
    host::VariableStore settings(system.Player, system.Log);
    settings.Load();
    Use(settings, system);
    settings.Save();
    return machine.ReadPlayerFile(FileName);
  };
  machine.WritePlayerFile(FileName, {data, size});
  // The input itself is not compared, since the first save may write it differently. From then on,
  // loading and saving must give the same bytes.
  const std::string saved = loadAndSave();
  fuzz::Require(loadAndSave() == saved, "what is saved reads the same");
  return 0;
}
