#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The text form that translations, modules and "Config.cfg" share: one `name = value` a line.

struct TextLine {
  int Number = 0;
  std::string_view Text;
};

struct Setting {
  std::string_view Name;
  std::string_view Value;
};

/// Without blanks or byte-order marks at either end.
std::string_view Trimmed(std::string_view text);

/// The lines, trimmed, that are neither blank nor a comment starting with `#`.
std::vector<TextLine> ContentLines(std::string_view text);

/// Splits a line at its first `=`; nothing for a line without one or without a name.
std::optional<Setting> SplitSetting(std::string_view line);

/// Reads `\n`, `\r`, `\"` and `\\`; any other backslash stands for itself.
std::string Unescaped(std::string_view text);

/// A value in double quotes may hold escapes and outer blanks; any other is taken as it stands.
std::string Unquoted(std::string_view value);
std::string Quoted(std::string_view text);

}  // namespace host
