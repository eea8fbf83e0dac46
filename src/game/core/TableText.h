#pragma once

#include <string>
#include <string_view>

#include "game/core/TableValue.h"

/// The serialised-table text, `{ Name = "Ada", [1] = 2.5, }`, in which structured values are exchanged.
namespace core {

/// How deeply records may nest. A deeper text is malformed, and a deeper record is written as nothing.
constexpr int MaxTableDepth = 64;

/// A number that is not finite is written as nothing.
std::string Serialize(const TableValue& value);
/// Appends " key = value," to `text` for each field; the braces are the caller's.
std::string SerializeKVTable(std::string text, const Table& record);
/// Reads data and runs nothing. A malformed text gives nothing.
TableValue UnSerialize(std::string_view text);

}  // namespace core
