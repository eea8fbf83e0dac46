#pragma once

#include "platform/TypedFile.h"

namespace core {

/// Something with a block of its own in the savegame. `Read` takes exactly the values that `Write` gave.
class SavegameRecord {
 public:
  virtual ~SavegameRecord() = default;

  /// Replaces what the record holds, and fails the file on a value that does not fit.
  virtual void Read(platform::TypedReader& file) = 0;
  virtual void Write(platform::TypedWriter& file) const = 0;
};

}  // namespace core
