#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Reads the values of a typed file in the order in which they were written.
class TypedReader {
 public:
  virtual ~TypedReader() = default;

  /// A read past the end, or of another type than was written, gives zero or nothing and fails the reader.
  virtual std::int32_t ReadInt() = 0;
  virtual bool ReadBool() = 0;
  virtual double ReadFloat() = 0;
  virtual std::string ReadString() = 0;

  /// Marks the content as unusable, for a value that was read but makes no sense.
  virtual void Fail() = 0;
  [[nodiscard]] virtual bool Failed() const = 0;
  [[nodiscard]] virtual bool AtEnd() const = 0;
};

/// Collects the values of a typed file.
class TypedWriter {
 public:
  virtual ~TypedWriter() = default;

  virtual void WriteInt(std::int32_t value) = 0;
  virtual void WriteBool(bool value) = 0;
  virtual void WriteFloat(double value) = 0;
  virtual void WriteString(std::string_view value) = 0;
};

}  // namespace platform
