/*
 * Checks the conversion between table values and text in both directions: what the writer produces
 * for each kind of value, which spellings the reader accepts, and that writing and then reading
 * gives an equal value. Malformed input must come back as nil, not as a partial table. The last
 * test covers copies of values whose records are shared or contain themselves.
 */
#include <gtest/gtest.h>

#include "game/core/TableText.h"

namespace core {
namespace {

using namespace std::string_literals;

TEST(TableText, WritesEachKindOfValue) {
  // Numbers carry at most 14 significant digits: 123456789012346 has 15 and is rounded to
  // 1.2345678901235e+14.
  const std::pair<TableValue, std::string> cases[] = {
      {1500, "1500"},
      {-2.25, "-2.25"},
      {-0.0, "-0"},
      {0.0001, "0.0001"},
      {123456789012346.0, "1.2345678901235e+14"},
      {1.0 / 3, "0.33333333333333"},
      {0.00001, "1e-05"},
      {1e14, "1e+14"},
      {true, "true"},
      {{}, "nil"},
      {"a\"\\\n\r\0"s, "\"a\\\"\\\\\\\n\\r\\000\""},
      {Table(), "{ }"},
      {Table{{1.0, 1}, {"x", 2}}, "{ [1] = 1, x = 2, }"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(Serialize(value), text);
  }
  // The result is left open after the last comma, so a caller can append more pairs; the round
  // trip in the next test adds the closing brace itself.
  EXPECT_EQ(SerializeKVTable("{", {{"Name", "A"}, {"Score", 5}}), R"({ Name = "A", Score = 5,)");
}

TEST(TableText, AnyKeyAndAnyByteReadBackAndInjectNothing) {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) {
    everyByte += static_cast<char>(byte);
    // The digit after each byte catches an escape written too short: \0 followed by 7 would read
    // back as \07.
    everyByte += '7';
  }
  const TableValue value = Table{
      {"a = 1, b", 2}, {"nil", true}, {"9lives", Table{{-1.5, everyByte}}}, {"", false}, {everyByte, 0}};
  EXPECT_TRUE(UnSerialize(Serialize(value)) == value);
  EXPECT_TRUE(UnSerialize(SerializeKVTable("{", *value.Record()) + "}") == value);
}

TEST(TableText, ReadsEveryWayOfWritingAValue) {
  // In the last case \65 ends at the next backslash and gives A, while \066 uses up its three
  // digits and gives B, so the 1 after it stays a plain character.
  const std::pair<std::string, TableValue> cases[] = {
      {"{id = '12', name = 'A \"B'}", Table{{"id", "12"}, {"name", "A \"B"}}},
      {" {10; nil, true,}\t", Table{{1.0, 10}, {3.0, true}}},
      {"{['a'] = 1, a = 2, b = 3, b = nil}", Table{{"a", 2}}},
      {"{nilly={{}}}", Table{{"nilly", Table{{1.0, Table()}}}}},
      {"-.5E+1", -5},
      {"3.", 3},
      {" { } ", Table()},
      {" \t\n\v\f\r", {}},
      {"nil", {}},
      {"'\\65\\0661\\t\\q\\\r\n'", "AB1\tq\n"},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_TRUE(UnSerialize(text) == value) << text;
  }
}

TEST(TableText, AMalformedTextGivesNothing) {
  const std::string cases[] = {
      "1 2",
      "{a = }",
      "{a}",
      "'open",
      "'\\300'",
      "'a\nb'",
      "{nil = 1}",
      "{,}",
      "{1,,}",
      "{1 2}",
      "{[true] = 1}",
      "{[{}] = 1}",
      "{[1] 2}",
      "os.exit()",
      "- 1",
      "1e",
      ".",
      "'\\",
      "{",
      "0x10",
      std::string(100000, '{'),
      std::string(MaxTableDepth + 1, '{') + std::string(MaxTableDepth + 1, '}'),
  };
  // The last case is balanced and fails only because it nests one level deeper than MaxTableDepth.
  for (const std::string& text : cases) {
    EXPECT_TRUE(UnSerialize(text).IsNil()) << text.substr(0, 40);
  }
  const std::string whole = R"({ a = { 1.5e3, "x\"" }, ['k'] = false })";
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_TRUE(UnSerialize(whole.substr(0, length)).IsNil()) << length;
  }
}

TEST(TableValue, ADeepCopyKeepsSharingAndCyclesAmongItsOwnRecords) {
  const TableValue inner = Table{{"n", 1}};
  const TableValue source = Table{{"a", inner}, {"b", inner}};
  source.Record()->Set("self", source);

  const TableValue deep = deepcopy(source);
  EXPECT_EQ(deep["self"].Record(), deep.Record());
  EXPECT_EQ(deep["a"].Record(), deep["b"].Record());
  EXPECT_NE(deep["a"].Record(), inner.Record());
  EXPECT_EQ(copy(source)["a"].Record(), inner.Record());
  EXPECT_EQ(TableLength(*deep.Record()), 3U);

  // Takes the self references out again, so that neither record is left in a cycle when the test
  // ends.
  source.Record()->Set("self", {});
  deep.Record()->Set("self", {});
}

}  // namespace
}  // namespace core
