// Synthesises the sounds of a recipe file into WAV files; docs/sounds.md describes the recipes.

#include <fmt/core.h>

#include "host/system/NativeFile.h"
#include "synth/Recipe.h"

namespace {

// Throws when the file cannot be read, so it must be called inside the `try` of `main`.
host::XmlFile ReadRecipes(const std::string& path) {
  auto text = host::ReadNativeFile(path);
  if (!text) {
    throw std::runtime_error("cannot read " + path);
  }
  return {path, std::move(*text)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: synth OUTPUT_FOLDER INSTRUMENTS.xml SOUNDS.xml\n");
    return 2;
  }
  try {
    // The file can be a temporary here, because the layers hold plain numbers. `recipes` has a
    // name because the loop walks its nodes.
    const auto instruments = synth::ReadInstruments(ReadRecipes(argv[2]));
    const host::XmlFile recipes = ReadRecipes(argv[3]);
    for (const pugi::xml_node sound : recipes.Root().children()) {
      const std::string path = fmt::format("{}/{}.wav", argv[1], recipes.Required(sound, "name"));
      // Files are written one by one, so those before a failing sound stay on disk.
      if (!host::WriteNativeFile(path, synth::RenderSound(recipes, sound, instruments).AsWav())) {
        throw std::runtime_error("cannot write " + path);
      }
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "synth: {}\n", error.what());
    return 1;
  }
}
