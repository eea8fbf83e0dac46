#include "fuzz/Machine.h"

#include <fmt/core.h>

#include <filesystem>
#include <optional>

#include "fuzz/Fuzzer.h"

namespace fuzz {
namespace {

constexpr int InputsPerMachine = 2000;

void Write(const std::string& path, std::string_view bytes) {
  Require(host::WriteNativeFile(path, bytes), "the input can be written");
}

}  // namespace

Machine::Machine() : Host(Prepare()) { Host.Parts().Texts.SetLanguage("English"); }

Machine& Machine::ForNextInput() {
  static std::optional<Machine> machine;
  static long inputs = 0;
  return inputs++ % InputsPerMachine == 0 ? machine.emplace() : *machine;
}

host::HostOptions Machine::Prepare() const {
  // Only files that are there from the start get into the index.
  WriteLayout("");
  WriteLevel("");
  // The garage stands in for each refused level, and the real one takes longer to load than most inputs.
  Write(Data.Path() + "/Levels/Menu.xml", "<level/>");
  host::HostOptions options = {.System = {.Home = Home.Path()},
                               .SimulatedScreen = platform::Size{Width, Height}};
  options.System.Data.insert(options.System.Data.begin(), Data.Path());
  return options;
}

void Machine::WriteLayout(std::string_view text) const {
  Write(fmt::format("{}/Menu/{}.rvMenu", Data.Path(), InputName), text);
}

void Machine::WriteLevel(std::string_view text) const {
  Write(fmt::format("{}/Levels/{}.xml", Data.Path(), InputName), text);
}

void Machine::WritePlayerFile(std::string_view name, std::string_view bytes) const {
  Write(fmt::format("{}/{}", Home.Path(), name), bytes);
}

std::string Machine::ReadPlayerFile(std::string_view name) const {
  return Host.Parts().Player.Read(name).Bytes;
}

void Machine::RemovePlayerFiles() const {
  for (const auto& file : std::filesystem::directory_iterator(Home.Path())) {
    std::filesystem::remove(file);
  }
}

}  // namespace fuzz
