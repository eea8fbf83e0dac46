#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/TypedFile.h"

namespace host {

// A typed file is the magic number "WHTF", then each value as a type letter and its little-endian bytes,
// then the CRC-32 of all that.

/// The bytes of the file that holds what `write` produces.
std::string EncodeTypedFile(const std::function<void(platform::TypedWriter&)>& write);

/// Null when the bytes are cut short, fail their checksum or are no typed file.
std::unique_ptr<platform::TypedReader> DecodeTypedFile(std::string_view bytes);

}  // namespace host
