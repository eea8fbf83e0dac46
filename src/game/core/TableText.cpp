/*
 * Converts structured values to text and back. Write and WriteFields call each other to go down
 * through nested records, while Reader does the reverse by recursive descent, cutting what it has
 * read off the front of Rest. Both sides count depth against the same limit and share IsName, so
 * that what one writes bare the other takes as a key. An error anywhere in the reader empties
 * Rest, which makes every level above give up too.
 */
#include "game/core/TableText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/core/Text.h"

namespace core {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordCharacter(char c) {
  return IsDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The three value words are ruled out because the reader must take a bare `true` as an item, not
// as a key. A text key that fails this test is written in brackets and quotes.
bool IsName(std::string_view text) {
  return !text.empty() && !IsDigit(text.front()) && std::ranges::all_of(text, IsWordCharacter) &&
         text != "nil" && text != "true" && text != "false";
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '\r') {
      quoted += "\\r";
    } else if (c == '\0') {
      // Always three digits, because the reader takes up to three: a zero byte followed by "1"
      // becomes \0001 and reads back as those two bytes.
      quoted += "\\000";
    } else {
      // A line break is written as a backslash and then the break itself, since the reader refuses
      // a bare one inside quotes.
      if (c == '"' || c == '\\' || c == '\n') {
        quoted += '\\';
      }
      quoted += c;
    }
  }
  return quoted + '"';
}

std::string Write(const TableValue& value, int depth);

/// Appends each field as "key = value" between `before` and `after`.
void WriteFields(std::string& text, const Table& record, int depth, const char* before, const char* after) {
  for (const auto& [key, value] : record.Fields()) {
    const auto* name = std::get_if<std::string>(&key);
    // An infinite or NaN key has no form that the reader would accept, so the whole field is left
    // out.
    if (name == nullptr && !std::isfinite(std::get<double>(key))) {
      continue;
    }
    text += before;
    if (name != nullptr && IsName(*name)) {
      text += *name;
    } else {
      text += '[' + (name != nullptr ? Quoted(*name) : NumberText(std::get<double>(key))) + ']';
    }
    text += " = " + Write(value, depth) + after;
  }
}

std::string Write(const TableValue& value, int depth) {
  if (const auto number = value.Number(); number && std::isfinite(*number)) {
    return NumberText(*number);
  }
  if (const auto flag = value.Flag()) {
    return *flag ? "true" : "false";
  }
  if (const auto text = value.Text()) {
    return Quoted(*text);
  }
  // Numbers that are not finite also end up here, as no other kind matches them. The depth limit
  // also ends the recursion for a record that contains itself, which is possible because values
  // share records.
  if (value.Record() == nullptr || depth >= MaxTableDepth) {
    return "nil";
  }
  std::string text = "{ ";
  WriteFields(text, *value.Record(), depth + 1, "", ", ");
  return text + "}";
}

class Reader {
 public:
  explicit Reader(std::string_view text) : Rest(text) {}

  TableValue ReadAll() {
    const TableValue value = ReadValue(0);
    SkipBlanks();
    // Anything but blanks after the first value makes the whole text malformed.
    return Failed || !Rest.empty() ? TableValue() : value;
  }

 private:
  // With Rest empty, no loop finds another character to go on with, so callers need not test
  // Failed after each step. The flag is still needed, because ReadAll could not otherwise tell an
  // emptied Rest from a text read to its end.
  TableValue Fail() {
    Failed = true;
    Rest = {};
    return {};
  }

  [[nodiscard]] bool NextIsOneOf(std::string_view characters) const {
    return !Rest.empty() && characters.find(Rest.front()) != std::string_view::npos;
  }

  bool Skip(std::string_view characters) {
    const bool found = NextIsOneOf(characters);
    Rest.remove_prefix(found ? 1 : 0);
    return found;
  }

  void SkipBlanks() {
    while (Skip(" \t\n\r\v\f")) {
    }
  }

  bool SkipToken(std::string_view characters) {
    SkipBlanks();
    return Skip(characters);
  }

  // Cuts off the longest run of characters that belong, but no more than `atMost`. The run may be
  // empty, and the view stays valid as long as the text given to the reader.
  std::string_view Take(bool (*belongs)(char), std::size_t atMost = std::string_view::npos) {
    const auto window = Rest.substr(0, atMost);
    const std::string_view taken(window.begin(), std::ranges::find_if_not(window, belongs));
    Rest.remove_prefix(taken.size());
    return taken;
  }

  TableValue ReadValue(int depth) {
    if (SkipToken("{")) {
      // The outermost record is read at depth 0, so 64 levels pass and the 65th fails.
      return depth < MaxTableDepth ? ReadRecord(depth + 1) : Fail();
    }
    if (NextIsOneOf("\"'")) {
      return ReadText();
    }
    if (NextIsOneOf("-.0123456789")) {
      return ReadNumber();
    }
    const std::string_view word = Take(IsWordCharacter);
    if (word == "true" || word == "false") {
      return word == "true";
    }
    return word == "nil" ? TableValue() : Fail();
  }

  TableValue ReadNumber() {
    const std::string_view start = Rest;
    Skip("-");
    // Digits are counted on both sides of the point together, so "5." and ".5" are numbers but "-"
    // and "." are not.
    std::size_t digits = Take(IsDigit).size();
    if (Skip(".")) {
      digits += Take(IsDigit).size();
    }
    if (digits == 0) {
      return Fail();
    }
    if (Skip("eE")) {
      Skip("+-");
      if (Take(IsDigit).empty()) {
        return Fail();
      }
    }
    const std::string_view written = start.substr(0, start.size() - Rest.size());
    if (const auto number = ParseNumber(written)) {
      return *number;
    }
    // Out of range: the nearest there is, which is zero or infinite.
    return std::strtod(std::string(written).c_str(), nullptr);
  }

  TableValue ReadText() {
    const std::string_view quote = Rest.substr(0, 1);
    Rest.remove_prefix(1);
    std::string text;
    while (!Skip(quote)) {
      // Taking the backslash here sends an escaped quote to ReadEscape, so it cannot close the
      // text. The check for an empty Rest must come before either read, as ReadByte looks at the
      // front without testing.
      const bool escaped = Skip("\\");
      if (Rest.empty() || (!escaped && NextIsOneOf("\n\r"))) {
        return Fail();
      }
      text += escaped ? ReadEscape() : ReadByte();
    }
    return text;
  }

  char ReadByte() {
    const char byte = Rest.front();
    Rest.remove_prefix(1);
    return byte;
  }

  char ReadEscape() {
    // A decimal byte of at most three digits: \0651 gives byte 65 and then a plain "1". Above 255
    // the text is malformed.
    if (const auto digits = Take(IsDigit, 3); !digits.empty()) {
      const int byte = std::stoi(std::string(digits));
      if (byte > 255) {
        Fail();
      }
      return static_cast<char>(byte);
    }
    const char c = ReadByte();
    if (c == '\n' || c == '\r') {
      // A two-byte line break, in either order, counts as one.
      Skip(c == '\n' ? "\r" : "\n");
      return '\n';
    }
    const auto letter = std::string_view("abfnrtv").find(c);
    // The two strings run in parallel, so the position of the letter picks its control character.
    // Any other character stands for itself.
    return letter != std::string_view::npos ? "\a\b\f\n\r\t\v"[letter] : c;
  }

  /// The key of a field, with its equals sign; nothing for a positional item.
  std::optional<Table::Key> ReadKey(int depth) {
    std::optional<Table::Key> key;
    if (SkipToken("[")) {
      const TableValue bracketed = ReadValue(depth);
      if (const auto number = bracketed.Number()) {
        key = *number;
      } else if (const auto text = bracketed.Text()) {
        key = *text;
      }
      // A boolean, a record or nil in the brackets leaves the key empty, which is an error and not
      // a positional item.
      if (!key || !SkipToken("]")) {
        Fail();
      }
    } else if (Reader ahead = *this; IsName(ahead.Take(IsWordCharacter))) {
      key = std::string(Take(IsWordCharacter));
    }
    if (key && !SkipToken("=")) {
      Fail();
    }
    return key;
  }

  TableValue ReadRecord(int depth) {
    Table record;
    double positions = 0;
    while (!SkipToken("}")) {
      const auto key = ReadKey(depth);
      // Only items without a key advance the count: `{ 5, a = 1, 6 }` puts 5 under 1 and 6 under
      // 2. A nil item uses up its number but stores nothing, so `{ nil, 7 }` holds only key 2.
      record.Set(key ? *key : ++positions, ReadValue(depth));
      // A separator is required between fields but may be left out before the closing brace.
      if (!SkipToken(",;") && !NextIsOneOf("}")) {
        return Fail();
      }
    }
    return record;
  }

  std::string_view Rest;
  bool Failed = false;
};

}  // namespace

std::string Serialize(const TableValue& value) { return Write(value, 0); }

std::string SerializeKVTable(std::string text, const Table& record) {
  // Depth starts at 1 because the caller's braces already make up the outermost record.
  WriteFields(text, record, 1, " ", ",");
  return text;
}

TableValue UnSerialize(std::string_view text) { return Reader(text).ReadAll(); }

}  // namespace core
