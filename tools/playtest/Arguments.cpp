/*
 * Takes a script line apart from either end. `Left` is a view of what is still unread and is
 * trimmed after each step, so unless it is empty it begins and ends with a word. The words are
 * views into the caller's text, which has to outlive them.
 */
#include "playtest/Arguments.h"

#include <utility>

#include "host/system/Parsing.h"
#include "host/system/SettingsText.h"
#include "playtest/pilot/Pilot.h"

namespace playtest {
namespace {

constexpr std::string_view Blanks = " \t";
constexpr double MaxAmount = 1e6;

template <class Type>
Type Parse(std::string_view word, std::string_view kind) {
  const auto number = host::ParseNumber<Type>(word);
  if (!number) {
    throw Failure(kind, host::Quoted(word));
  }
  return *number;
}

}  // namespace

Arguments::Arguments(std::string_view text) : Left(host::Trimmed(text)) {}

std::string_view Arguments::Word() {
  if (Empty()) {
    throw Failure("another argument", "the end of the line");
  }
  // Without a blank, the search gives `npos` and the word is all that is left.
  const auto word = Left.substr(0, Left.find_first_of(Blanks));
  Left = host::Trimmed(Left.substr(word.size()));
  return word;
}

double Arguments::Number() { return Parse<double>(Word(), "a number"); }

int Arguments::Integer() { return Parse<int>(Word(), "a whole number"); }

std::uint32_t Arguments::Seed() {
  // -1 becomes 4294967295, and 4294967297 becomes 1.
  return static_cast<std::uint32_t>(Parse<std::int64_t>(Word(), "a whole number"));
}

double Arguments::Amount() {
  const auto word = Word();
  const auto amount = Parse<double>(word, "a number");
  // The upper limit also lets callers turn the amount into an `int` without overflow.
  if (amount < 0 || amount > MaxAmount) {
    throw Failure("a number from 0 to a million", word);
  }
  return amount;
}

double Arguments::LastNumber() {
  // "Play button 10 -5" yields -5, then 10, and leaves "Play button". Without a blank, `npos + 1`
  // is 0, so the whole text is the word.
  const auto word = Left.substr(Left.find_last_of(Blanks) + 1);
  Left = host::Trimmed(Left.substr(0, Left.size() - word.size()));
  return Parse<double>(word, "a number");
}

std::string_view Arguments::Rest() { return std::exchange(Left, {}); }

void Arguments::End() const {
  if (!Empty()) {
    throw Failure("the end of the line", host::Quoted(Left));
  }
}

}  // namespace playtest
