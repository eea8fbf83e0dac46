/*
 * Turns the command line into pilot options and one script, plays that script against a freshly
 * booted game and makes the outcome the exit code. The words are read first, then the whole
 * script, and only then does a stage boot the game, so a bad option or script path fails before
 * any game exists. Lines run in order until one throws; after the last, the game is quit and its
 * missing assets decide the result. Bad arguments are reported with the usage, a failed play with
 * the place in the script.
 */
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>

#include "game/menu/ScreenId.h"
#include "host/system/SettingsText.h"
#include "playtest/Arguments.h"
#include "playtest/Commands.h"

namespace playtest {
namespace {

constexpr std::string_view Usage =
    "usage: playtest [--home DIR] [--platform Win32|Android|IOS|3DS] [--size WxH] [--seed N] [--data DIR] "
    "SCRIPT";
constexpr int LargestSize = 8192;

struct Request {
  // The log goes to the error stream, so it can be redirected apart from the verdict on the
  // standard output.
  playtest::Options Options = {.Echo = stderr};
  std::string Script;
};

platform::Device DeviceNamed(std::string_view name) {
  using enum platform::Device;
  for (const auto device : {Win32, Android, IOS, N3DS}) {
    if (platform::DeviceName(device) == name) {
      return device;
    }
  }
  throw Failure("Win32, Android, IOS or 3DS", name);
}

// "1024x576" becomes "1024 576", which is then read as two integers.
platform::Size SizeOf(std::string text) {
  std::ranges::replace(text, 'x', ' ');
  Arguments numbers(text);
  const int width = numbers.Integer();
  const int height = numbers.Integer();
  numbers.End();
  // The smaller side is held against the lower bound and the larger against the upper, so 0x576
  // and 9000x10 both fail.
  if (std::min(width, height) < 1 || std::max(width, height) > LargestSize) {
    throw Failure(fmt::format("a size from 1x1 to {0}x{0}", LargestSize),
                  fmt::format("{}x{}", width, height));
  }
  return {1.0 * width, 1.0 * height};
}

void SetOption(Options& options, std::string_view name, const std::string& value) {
  if (name == "--home") {
    options.Home = value;
  } else if (name == "--platform") {
    options.Platform = DeviceNamed(value);
  } else if (name == "--size") {
    options.Size = SizeOf(value);
  } else if (name == "--seed") {
    options.Seed = Arguments(value).Seed();
  } else if (name == "--data") {
    options.ExtraData = value;
  } else {
    throw Failure("an option", name);
  }
}

Request ReadRequest(std::span<char*> words) {
  Request request;
  for (std::size_t at = 0; at < words.size(); ++at) {
    const std::string_view word = words[at];
    // The next word is taken as the value whatever it looks like, even if it starts with "--". An
    // option that is the last word has no value and falls through to the failure below.
    if (word.starts_with("--") && at + 1 < words.size()) {
      SetOption(request.Options, word, words[++at]);
    } else if (word.starts_with("--") || !request.Script.empty()) {
      throw Failure("options with their values and one script", word);
    } else {
      request.Script = word;
    }
  }
  return request;
}

std::string ReadScript(const std::string& path) {
  std::ifstream file;
  if (path != "-") {
    file.open(path);
  }
  // A stream that was never opened is still good, so "-" passes this check and reads the standard
  // input.
  if (!file) {
    throw Failure("a script", path.empty() ? "none" : "no file " + path);
  }
  // Stream buffer iterators skip no whitespace, so the line breaks of the script survive.
  return {std::istreambuf_iterator(path == "-" ? std::cin : file), {}};
}

/// Plays the script and ends the game; gives what went wrong, if anything. A missing asset does not stop the
/// script, so that one run names them all.
std::optional<std::string> Play(const Options& options, std::string_view script) {
  Stage stage(options);
  std::string place = "the start";
  std::string firstMiss;
  const auto noteMiss = [&] {
    if (firstMiss.empty() && !stage.Game.MissingAssets().empty()) {
      firstMiss = place;
    }
  };

  for (const auto& line : host::ContentLines(script)) {
    noteMiss();
    place = fmt::format("line {} ({})", line.Number, line.Text);
    try {
      RunCommand(stage, line.Text);
    } catch (const std::exception& failure) {
      return fmt::format("{}: {}", place, failure.what());
    }
  }
  // Quitting first lets misses during shutdown count too; they go to the last line played.
  stage.Game.Quit();
  noteMiss();

  std::string missing;
  for (const auto& asset : stage.Game.MissingAssets()) {
    missing += (missing.empty() ? "" : ", ") + asset;
  }
  if (missing.empty()) {
    return std::nullopt;
  }
  return fmt::format("{}: expected every asset, found missing: {}", firstMiss, missing);
}

/// Makes `text` the end of the standard output, and of the log too where that goes somewhere else.
void Conclude(const std::string& text) {
  fmt::print("{}\n", text);
  struct stat output = {};
  struct stat log = {};
  // Equal device and inode mean that both streams lead to the same file or terminal, as with 2>&1,
  // and the text is then not printed twice.
  if (fstat(STDOUT_FILENO, &output) == 0 && fstat(STDERR_FILENO, &log) == 0 &&
      (output.st_dev != log.st_dev || output.st_ino != log.st_ino)) {
    fmt::print(stderr, "{}\n", text);
  }
}

int Main(std::span<char*> words) {
  if (words.size() == 1 && std::string_view(words[0]) == "--help") {
    fmt::print("{}\nThe commands of a script are described in docs/playtest.md.\n", Usage);
    return 0;
  }
  if (words.size() == 1 && std::string_view(words[0]) == "--screens") {
    for (const auto screen : menu::AllScreens()) {
      fmt::print("{}\n", menu::ScreenName(screen));
    }
    return 0;
  }
  try {
    const Request request = ReadRequest(words);
    const auto problem = Play(request.Options, ReadScript(request.Script));
    if (problem) {
      Conclude("FAILED at " + *problem);
    }
    return problem ? 1 : 0;
  } catch (const std::exception& error) {
    // Reached by bad options, an unreadable script or a game that fails to boot; what a script
    // line throws is already caught in `Play`.
    fmt::print("{}\nplaytest: {}\n", Usage, error.what());
    return 1;
  }
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) { return playtest::Main(std::span(argv, argc).subspan(1)); }
