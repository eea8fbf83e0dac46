#include "host/system/SettingsText.h"

#include <algorithm>

namespace host {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view EscapeLetters = "nr\"\\";
constexpr std::string_view EscapedCharacters = "\n\r\"\\";

}  // namespace

std::string_view Trimmed(std::string_view text) {
  // A byte-order mark counts as a blank wherever it stands: an editor puts one at the start of a file, and
  // files joined together carry theirs into a later line. Were it dropped at the file's start alone, a name
  // that kept one would lose it once saving wrote that name first, and the file would not read the same.
  constexpr std::string_view blanks = " \t\r\n";
  for (auto before = std::string_view::npos; text.size() != before;) {
    before = text.size();
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text.remove_prefix(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
    text.remove_suffix(text.size() - (text.find_last_not_of(blanks) + 1));
    text.remove_suffix(text.ends_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
  }
  return text;
}

std::vector<TextLine> ContentLines(std::string_view text) {
  std::vector<TextLine> lines;
  for (int number = 1; !text.empty(); ++number) {
    const auto end = std::min(text.find('\n'), text.size() - 1) + 1;
    if (const auto line = Trimmed(text.substr(0, end)); !line.empty() && !line.starts_with('#')) {
      lines.push_back({number, line});
    }
    text.remove_prefix(end);
  }
  return lines;
}

std::optional<Setting> SplitSetting(std::string_view line) {
  const auto sign = line.find('=');
  const auto name = Trimmed(line.substr(0, sign));
  if (sign == std::string_view::npos || name.empty()) {
    return std::nullopt;
  }
  return Setting{name, Trimmed(line.substr(sign + 1))};
}

std::string Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool escapes = text[at] == '\\' && at + 1 < text.size();
    if (const auto known = escapes ? EscapeLetters.find(text[at + 1]) : std::string_view::npos;
        known != std::string_view::npos) {
      plain += EscapedCharacters[known];
      ++at;
    } else {
      plain += text[at];
    }
  }
  return plain;
}

std::string Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? Unescaped(value.substr(1, value.size() - 2)) : std::string(value);
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char letter : text) {
    if (const auto known = EscapedCharacters.find(letter); known != std::string_view::npos) {
      quoted += {'\\', EscapeLetters[known]};
    } else {
      quoted += letter;
    }
  }
  return quoted + "\"";
}

}  // namespace host
