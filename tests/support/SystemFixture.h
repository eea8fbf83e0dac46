#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "host/system/NativeFile.h"
#include "host/system/SystemParts.h"

namespace support {

struct TestFolders {
  /// The player's files.
  host::TempFolder Home;
  /// Searched before the game's own data.
  host::TempFolder TestData;
};

/// The real files, variables, English texts and log on the game's own data, with a temporary home.
struct SystemFixture : TestFolders, host::SystemParts {
  SystemFixture() : SystemParts(OptionsFor(Home, TestData)) { Texts.SetLanguage("English"); }

  /// Adds a data file for this test alone, or hides one of the game's behind it.
  void WriteData(const std::string& path, std::string_view content) {
    if (!host::WriteNativeFile(TestData.Path() + "/" + path, content)) {
      throw std::runtime_error("cannot write " + path);
    }
    Files.CreateFileCache();
  }

 private:
  static host::SystemOptions OptionsFor(const host::TempFolder& home, const host::TempFolder& testData) {
    host::SystemOptions options = {.Home = home.Path(), .Log = {.KeepLines = true}};
    options.Data.insert(options.Data.begin(), testData.Path());
    return options;
  }
};

}  // namespace support
