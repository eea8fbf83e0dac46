// Synthesises the sounds of a recipe file into WAV files; docs/sounds.md describes the recipes.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Recipe.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("cannot read " + path);
  }
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: synth OUTPUT_FOLDER INSTRUMENTS.xml SOUNDS.xml\n");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    const auto instruments = synth::ReadInstruments({argv[2], ReadFile(argv[2])});
    const host::XmlFile recipes(argv[3], ReadFile(argv[3]));
    std::filesystem::create_directories(folder);
    for (const pugi::xml_node sound : recipes.Root().children()) {
      WriteFile(folder / (recipes.Required(sound, "name") + ".wav"),
                synth::RenderSound(recipes, sound, instruments).AsWav());
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "synth: {}\n", error.what());
    return 1;
  }
}
