#include "host/system/SettingsText.h"

#include <algorithm>

namespace host {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view EscapeLetters = "nr\"\\";
constexpr std::string_view EscapedCharacters = "\n\r\"\\";

}  // namespace

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<TextLine> ContentLines(std::string_view text) {
  if (text.starts_with(ByteOrderMark)) {
    text.remove_prefix(ByteOrderMark.size());
  }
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
