/*
 * Passes each line on to memory, an echo stream, a text file, a rich text file and the game's
 * console. The plain outputs get the line without colour codes, the rich text file gets them
 * translated, and memory and the console get it unchanged. Print is the one way in, and failures
 * to create a log file go through it as well.
 */
#include "host/system/Logger.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "host/system/PlayerFiles.h"
#include "host/system/Utf8.h"
#include "platform/EntryPoints.h"

namespace host {
namespace {

// The colours of "^1" to "^3" on white paper; the other codes give the default colour.
constexpr std::string_view RichTextHeader =
    R"({\rtf1\ansi{\fonttbl{\f0\fmodern Courier;}})"
    R"({\colortbl;\red200\green0\blue0;\red0\green130\blue0;\red170\green120\blue0;}\f0\fs18)"
    "\n";
// Must match the number of colours in the table above, where the empty first entry is colour 0,
// the default.
constexpr char LastRichTextColor = '3';

bool IsColorCode(const auto& text, std::size_t at) {
  return at + 1 < text.size() && text[at] == '^' && text[at + 1] >= '0' && text[at + 1] <= '9';
}

/// Drops the colour codes, and the control characters with which a line from outside could steer a terminal.
std::string PlainText(std::string_view line) {
  std::string text;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (IsColorCode(line, at)) {
      // The unsigned cast keeps the bytes of UTF-8 letters, which are negative where char is
      // signed.
      ++at;
    } else if (static_cast<unsigned char>(line[at]) >= ' ' || line[at] == '\n' || line[at] == '\t') {
      text += line[at];
    }
  }
  return text;
}

std::string RichTextOf(char32_t letter) {
  if (letter >= ReplacementCharacter) {
    return "?";
  }
  if (letter >= 0x80) {
    return fmt::format("\\u{}?", static_cast<std::int16_t>(letter));
  }
  if (letter == '\n') {
    // RTF ignores a bare line break in the text.
    return "\\line ";
  }
  const bool special = letter == '\\' || letter == '{' || letter == '}';
  return fmt::format("{}{}", special ? "\\" : "", static_cast<char>(letter));
}

std::string RichText(std::string_view line) {
  // Resets the colour, which would otherwise run on from the line before.
  std::string text = "\\cf0 ";
  const std::u32string letters = DecodeUtf8(line);
  for (std::size_t at = 0; at < letters.size(); ++at) {
    if (IsColorCode(letters, at)) {
      // Steps over the digit as well. `^1Hi` becomes `\cf1 Hi`, and `^7` falls back to `\cf0`.
      const auto digit = static_cast<char>(letters[++at]);
      text += fmt::format("\\cf{} ", digit <= LastRichTextColor ? digit : '0');
    } else {
      text += RichTextOf(letters[at]);
    }
  }
  return text + "\\par\n";
}

void Write(std::FILE* file, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), file);
  // Flushed at once, so that the lines before a crash are not lost in the buffer.
  std::fflush(file);
}

}  // namespace

Logger::Logger(LogOptions options, const PlayerFiles& player, const platform::EntryPoints& entries)
    : Options(options), Player(player), Entries(entries) {}

bool Logger::Contains(std::string_view text) const {
  return std::ranges::any_of(Kept, [text](const std::string& line) {
    // Looks in both forms, so a text matches with its colour codes or across them.
    return line.find(text) != std::string::npos || PlainText(line).find(text) != std::string::npos;
  });
}

void Logger::Print(std::string_view line) {
  if (Options.KeepLines) {
    Kept.emplace_back(line);
  }
  const std::string plain = PlainText(line) + "\n";
  if (Options.Echo) {
    Write(Options.Echo, plain);
  }
  if (TextFile) {
    Write(TextFile.get(), plain);
  }
  AppendRichText(RichText(line));
  // Showing a line may itself log one, such as for a missing template.
  if (!Forwarding) {
    Forwarding = true;
    // A line logged during this call still reaches the other outputs, but not the console, which
    // would otherwise recurse without end.
    Entries.Console->ActiveConsole_Output(line);
    Forwarding = false;
  }
}

void Logger::WriteToFiles(std::string_view textFile, std::string_view richTextFile) {
  TextFile = Create(textFile);
  // The text file is in place by now, so a failure to create this one is logged there.
  RichTextFile = Create(richTextFile);
  AppendRichText(std::string(RichTextHeader));
}

Logger::File Logger::Create(std::string_view name) {
  const auto path = Player.NativePath(name);
  // Mode `w` empties an earlier log; glibc's `e` keeps child processes from inheriting the file.
  File file(path ? std::fopen(path->c_str(), "we") : nullptr);
  if (!file) {
    Print(fmt::format("^1Cannot write {}", name));
  }
  return file;
}

void Logger::AppendRichText(const std::string& text) {
  if (RichTextFile) {
    // The closing brace keeps the document whole should the game stop here; the next line overwrites it.
    Write(RichTextFile.get(), text + "}");
    // Moves the position without shortening the file, so the brace stays until it is overwritten.
    std::fseek(RichTextFile.get(), -1, SEEK_CUR);
  }
}

}  // namespace host
