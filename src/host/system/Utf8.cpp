/*
 * Decodes UTF-8 strictly, one character at a time, and carries on after malformed bytes.
 */
#include "host/system/Utf8.h"

#include <bit>
#include <optional>

namespace host {
namespace {

/// The character of two to four bytes that `bytes` should hold.
std::optional<char32_t> DecodeSequence(std::string_view bytes) {
  // Indexed by length, to refuse overlong forms: C0 80 gives 0, which is below the 0x80 that two
  // bytes must reach.
  constexpr char32_t leastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  // Keeps the lead byte's payload. For C3 A9 the mask is 0x1F, so 3 is shifted up and joined with
  // 0x29 to give 0xE9.
  char32_t letter = static_cast<unsigned char>(bytes.front()) & (0x7FU >> bytes.size());
  for (const unsigned char byte : bytes.substr(1)) {
    if ((byte & 0xC0) != 0x80) {
      return std::nullopt;
    }
    letter = letter << 6 | (byte & 0x3F);
  }
  const bool isSurrogate = letter >= 0xD800 && letter <= 0xDFFF;
  if (letter < leastOfLength[bytes.size()] || letter > 0x10FFFF || isSurrogate) {
    return std::nullopt;
  }
  return letter;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  letters.reserve(text.size());
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    // 0 for ASCII, 1 for a stray continuation byte.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    const bool isWhole = length >= 2 && length <= 4 && length <= text.size();
    const auto sequence = isWhole ? DecodeSequence(text.substr(0, length)) : std::nullopt;
    letters += length == 0 ? lead : sequence.value_or(ReplacementCharacter);
    // Only one byte is dropped after an error, so E2 82 41 gives two replacements and then "A".
    text.remove_prefix(sequence ? length : 1);
  }
  return letters;
}

}  // namespace host
