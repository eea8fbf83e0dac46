/*
 * Holds named text variables in memory and carries them to and from a settings file. Lookups go by
 * folded name, while the first spelling is kept for the file. Numbers are stored as text and
 * parsed at each request. Held texts stand apart from the current values: they matter only to
 * `Save`, which writes them in place of those.
 */
#include "host/system/VariableStore.h"

#include <fmt/core.h>

#include "host/system/Names.h"
#include "host/system/Parsing.h"
#include "host/system/PlayerFiles.h"
#include "host/system/SettingsText.h"
#include "platform/Log.h"

namespace host {
namespace {

constexpr std::string_view SettingsFile = "Config.cfg";

}  // namespace

bool VariableStore::Has(std::string_view name) const { return Values.contains(Folded(name)); }

std::string VariableStore::Get(std::string_view name) const {
  const auto found = Values.find(Folded(name));
  return found == Values.end() ? std::string() : found->second.Text;
}

double VariableStore::GetNumber(std::string_view name) const {
  // Absent variables and text that is not wholly a number both give 0.
  return ParseNumber<double>(Trimmed(Get(name))).value_or(0);
}

void VariableStore::Set(std::string_view name, std::string_view text) {
  // `try_emplace` adds an entry only for a new name, so "VOLUME" after "Volume" changes the text
  // and not the spelling.
  Values.try_emplace(Folded(name), Variable{std::string(name)}).first->second.Text = text;
}

void VariableStore::SetNumber(std::string_view name, double number) {
  // Negative zero equals 0 too, and would otherwise be written as "-0".
  Set(name, number == 0 ? "0" : fmt::format("{}", number));
}

void VariableStore::HoldForSaving(std::string_view name, std::string_view text) { Held[Folded(name)] = text; }

void VariableStore::ReleaseForSaving(std::string_view name) { Held.erase(Folded(name)); }

void VariableStore::Load() {
  const auto content = Player.Read(SettingsFile);
  // A missing file is not unreadable, so the first save may create it.
  FileUnreadable = content.Status == PlayerFiles::Content::State::Unreadable;
  if (FileUnreadable) {
    Log.Print(fmt::format("^1Cannot read {}", SettingsFile));
  }
  for (const auto& line : ContentLines(content.Bytes)) {
    if (const auto setting = SplitSetting(line.Text)) {
      // Variables that the file does not name keep their values, and the last of several lines for
      // one name wins.
      Set(setting->Name, Unquoted(setting->Value));
    } else {
      Log.Print(fmt::format("^1{}:{}: expected name = value", SettingsFile, line.Number));
    }
  }
}

void VariableStore::Save() {
  std::string text;
  for (const auto& [key, variable] : Values) {
    // A name with one of these would be read back as some other setting.
    if (key.find_first_of("=\n") == std::string::npos) {
      // A held text for a name that has no variable is not written.
      const auto held = Held.find(key);
      text +=
          fmt::format("{} = {}\n", variable.Name, Quoted(held == Held.end() ? variable.Text : held->second));
    }
  }
  if (const auto failure =
          FileUnreadable ? "the old one could not be read" : Player.Replace(SettingsFile, text)) {
    Log.Print(fmt::format("^1Cannot write {}: {}", SettingsFile, *failure));
  }
}

}  // namespace host
