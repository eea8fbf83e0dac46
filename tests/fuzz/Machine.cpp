#include "fuzz/Machine.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "fuzz/Fuzzer.h"

namespace fuzz {
namespace {

constexpr int InputsPerMachine = 2000;

void Write(const std::string& path, std::string_view bytes) {
  Require(host::WriteNativeFile(path, bytes), "the input can be written");
}

/// The folders in FUZZ_DATA, separated by colons, or else "data". The fuzzers run from the root of the tree,
/// and name the game's data relative to it, so that the path through an input does not depend on where the
/// tree stands; the build names it likewise.
std::vector<std::string> GameData() {
  const char* named = std::getenv("FUZZ_DATA");
  std::istringstream list(named != nullptr && *named != '\0' ? named : "data");
  std::vector<std::string> folders;
  for (std::string folder; std::getline(list, folder, ':');) {
    folders.push_back(folder);
  }
  return folders;
}

}  // namespace

Scratch::Scratch(std::string_view name) {
  const char* own = std::getenv("FUZZ_SCRATCH");
  if (own == nullptr || *own == '\0') {
    Random.emplace();
    return;
  }
  // Numbered, since two machines may live at once.
  static int made = 0;
  Fixed = fmt::format("{}/{}-{}", own, name, ++made);
  std::filesystem::remove_all(Fixed);
  std::filesystem::create_directories(Fixed);
}

Scratch::~Scratch() {
  if (!Fixed.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(Fixed, ignored);
  }
}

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
  host::HostOptions options = {.System = {.Home = Home.Path(), .Data = GameData()},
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
