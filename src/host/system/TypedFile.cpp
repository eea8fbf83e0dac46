/*
 * Turns a sequence of typed values into a checksummed byte string and back. Encoding hands a
 * `Writer` to the callback and then seals its bytes; decoding checks the frame first and gives a
 * `Reader` only the values between magic and checksum. Values must be read in the order and with
 * the types they were written. The first mismatch makes the reader fail for good, so a caller may
 * read a whole record and ask `Failed` once at the end.
 */
#include "host/system/TypedFile.h"

#include <zlib.h>

#include <bit>
#include <utility>

#include "host/system/LittleEndian.h"

namespace host {
namespace {

constexpr std::string_view Magic = "WHTF";
constexpr std::size_t ChecksumSize = 4;

/// A value's type letter and the length of the number that follows it.
struct Field {
  char Letter;
  std::size_t Size;
};

constexpr Field IntField = {'I', 4};
constexpr Field BoolField = {'B', 1};
constexpr Field FloatField = {'F', 8};
/// The number is the length of the text, which comes after it.
constexpr Field StringField = {'S', 4};

std::uint64_t Checksum(std::string_view bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

class Writer : public platform::TypedWriter {
 public:
  // Made unsigned first, so -1 is passed on as 0xFFFFFFFF and not as 64 bits of sign.
  void WriteInt(std::int32_t value) override { Write(IntField, static_cast<std::uint32_t>(value)); }
  void WriteBool(bool value) override { Write(BoolField, value); }
  void WriteFloat(double value) override { Write(FloatField, std::bit_cast<std::uint64_t>(value)); }
  void WriteString(std::string_view value) override {
    // "ab" becomes `S`, the length 2 in four bytes, then the two letters.
    Write(StringField, value.size());
    Bytes += value;
  }

  // Moves the bytes out, so the writer is spent; hence it can be called on an rvalue only.
  std::string Finish() && {
    AppendLittleEndian(Bytes, Checksum(Bytes), ChecksumSize);
    return std::move(Bytes);
  }

 private:
  void Write(Field field, std::uint64_t number) {
    Bytes.push_back(field.Letter);
    AppendLittleEndian(Bytes, number, field.Size);
  }

  std::string Bytes{Magic};
};

class Reader : public platform::TypedReader {
 public:
  explicit Reader(std::string values) : Values(std::move(values)) {}

  std::int32_t ReadInt() override { return static_cast<std::int32_t>(Read(IntField)); }
  bool ReadBool() override { return Read(BoolField) != 0; }
  double ReadFloat() override { return std::bit_cast<double>(Read(FloatField)); }
  std::string ReadString() override { return std::string(Take(Read(StringField))); }

  void Fail() override { HasFailed = true; }
  bool Failed() const override { return HasFailed; }
  // A failed read may stop short of the end or at it, so this says nothing about success.
  bool AtEnd() const override { return Position == Values.size(); }

 private:
  std::uint64_t Read(Field field) {
    // After a failure `Take` gives an empty view, which starts with no letter, so later reads fail
    // as well.
    if (!Take(1).starts_with(field.Letter)) {
      Fail();
    }
    return FromLittleEndian(Take(field.Size));
  }

  std::string_view Take(std::size_t count) {
    // Compared with what is left, so that a huge length cannot overflow a sum. At position 6 of
    // 10, a count of 5 fails.
    if (HasFailed || count > Values.size() - Position) {
      Fail();
      return {};
    }
    Position += count;
    return std::string_view(Values).substr(Position - count, count);
  }

  std::string Values;
  std::size_t Position = 0;
  bool HasFailed = false;
};

}  // namespace

std::string EncodeTypedFile(const std::function<void(platform::TypedWriter&)>& write) {
  Writer writer;
  write(writer);
  return std::move(writer).Finish();
}

std::unique_ptr<platform::TypedReader> DecodeTypedFile(std::string_view bytes) {
  if (bytes.size() < Magic.size() + ChecksumSize || !bytes.starts_with(Magic)) {
    return nullptr;
  }
  const auto checked = bytes.substr(0, bytes.size() - ChecksumSize);
  if (Checksum(checked) != FromLittleEndian(bytes.substr(checked.size()))) {
    return nullptr;
  }
  // The reader gets its own copy and does not depend on the caller's bytes.
  return std::make_unique<Reader>(std::string(checked.substr(Magic.size())));
}

}  // namespace host
