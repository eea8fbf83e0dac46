/*
 * Loads a language's text files into one table and looks keys up in it without regard to case.
 * Malformed lines are logged and skipped.
 */
#include "host/system/Translations.h"

#include <fmt/core.h>

#include "host/system/Assets.h"
#include "host/system/Names.h"
#include "host/system/SettingsText.h"
#include "platform/Log.h"

namespace host {

void Translations::SetLanguage(std::string_view language) {
  Table.clear();
  for (const auto& path : Files.List(fmt::format("Misc/{}/*.txt", language))) {
    ReadFile(path);
  }
}

void Translations::ReadFile(const std::string& path) {
  // A file that cannot be read counts as empty.
  const std::string text = Files.Read(path).value_or("");
  for (const auto& line : ContentLines(text)) {
    const auto entry = SplitSetting(line.Text);
    if (!entry) {
      // `emplace` leaves an existing entry alone, so the first text for a key stays.
      Log.Print(fmt::format("^1{}:{}: expected key = text", path, line.Number));
    } else if (!Table.emplace(Folded(entry->Name), Unescaped(entry->Value)).second) {
      Log.Print(fmt::format("^1{}:{}: {} already has a text", path, line.Number, entry->Name));
    }
  }
}

std::string Translations::Translate(std::string_view key) const {
  const auto found = Table.find(Folded(key));
  // An unknown key comes back as it was given, not folded.
  return found == Table.end() ? std::string(key) : found->second;
}

}  // namespace host
