#pragma once

#include <string>
#include <string_view>

namespace host {

constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Each byte that is no part of a well-formed character gives `ReplacementCharacter`.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);

}  // namespace host
