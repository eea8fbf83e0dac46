#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// At most 14 significant digits and no trailing zeros: 1500, 0.5, 1e+14.
std::string NumberText(double number);
/// The finite number that makes up the whole text.
std::optional<double> ParseNumber(std::string_view text);

/// One argument of `FormatText`.
struct FormatArgument {
  FormatArgument(double number) : Number(number) {}
  FormatArgument(int number) : Number(number) {}
  FormatArgument(std::string_view text) : Text(text) {}
  FormatArgument(const std::string& text) : Text(text) {}
  FormatArgument(const char* text) : Text(text) {}

  std::optional<double> Number;
  std::string_view Text;
};

/// Fills the `%d`, `%.1f` and `%s` slots of a translated text. One whose slots do not fit the arguments is
/// given back as it is.
std::string FormatText(std::string_view format, const std::vector<FormatArgument>& arguments);

/// "1:15.500"
std::string FormatTime(double seconds);
/// "1:02:05"
std::string FormatTimeLong(double seconds);
/// "2:05"
std::string FormatTimeShort(double seconds);

inline bool toboolean(std::string_view text) { return text == "true"; }

/// The pieces between matches of a regular expression, without an empty first or last one.
std::vector<std::string> split(std::string_view text, std::string_view separatorPattern);
/// Every piece between the separators; nothing for an empty separator.
std::optional<std::vector<std::string>> explode(std::string_view separator, std::string_view text);

/// The byte position of the UTF-8 character before, or after, the one that starts at `position`.
std::size_t PreviousCharacter(std::string_view text, std::size_t position);
std::size_t NextCharacter(std::string_view text, std::size_t position);

}  // namespace core
