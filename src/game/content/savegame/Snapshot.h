/*
 * Keeps typed values in a vector and hands them back in the order they were written, so that a
 * savegame load can be undone. Writes append, reads move Next forward, and a failure stays set for
 * good.
 */
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "platform/TypedFile.h"

namespace content {

/// Typed values kept in memory: what was written to it can be read back once.
class Snapshot final : public platform::TypedWriter, public platform::TypedReader {
 public:
  void WriteInt(std::int32_t value) override { Values.emplace_back(value); }
  void WriteBool(bool value) override { Values.emplace_back(value); }
  void WriteFloat(double value) override { Values.emplace_back(value); }
  void WriteString(std::string_view value) override { Values.emplace_back(std::string(value)); }

  std::int32_t ReadInt() override { return Take<std::int32_t>(); }
  bool ReadBool() override { return Take<bool>(); }
  double ReadFloat() override { return Take<double>(); }
  std::string ReadString() override { return Take<std::string>(); }

  void Fail() override { HasFailed = true; }
  [[nodiscard]] bool Failed() const override { return HasFailed; }
  [[nodiscard]] bool AtEnd() const override { return Next == Values.size(); }

  std::vector<std::variant<std::int32_t, bool, double, std::string>> Values;

 private:
  template <class T>
  T Take() {
    // A wrong type does not advance: if a 7 is next, ReadBool fails and gives false, and the 7 is
    // still next.
    if (AtEnd() || !std::holds_alternative<T>(Values[Next])) {
      Fail();
      return {};
    }
    return std::get<T>(Values[Next++]);
  }

  std::size_t Next = 0;
  bool HasFailed = false;
};

}  // namespace content
