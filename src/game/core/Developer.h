#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/Scope.h"
#include "game/core/TableValue.h"
#include "platform/Input.h"
#include "platform/Services.h"

/// Aids for working on the game, most of them reached through the debug console.
namespace core {

/// Logs the camera as a plane, in the form in which the tutorial's trigger planes are written.
void GetCamPlane(const platform::Services& host);
/// Puts the first car where the camera is, once a second for as long as `owner` lasts.
void BindCar(const platform::Services& host, Scope& owner, Scheduler& gameThread);

/// Logs the names in a table of functions.
void ListFunctions(platform::Log& log, std::string_view tableName, const std::vector<std::string>& functions);
/// Logs the kind and the key of each field of a record.
void ListMembers(platform::Log& log, const TableValue& object);

/// Recognises a code typed on the keyboard.
class Cheat {
 public:
  Cheat(platform::Log& log, std::string cheatString) : Log(log), CheatString(std::move(cheatString)) {}

  /// The key's character, or nothing for a key that has none.
  static std::string TranslateKeycode(platform::KeyCode key);
  /// True when this key completes the code. After a wrong key the code is typed from its start.
  bool KeyInput(platform::KeyCode key);

 private:
  platform::Log& Log;
  std::string CheatString;
  std::size_t Index = 0;
};

/// Stands between a caller and the configuration variables: the place to watch one of them change.
class DetectChange {
 public:
  explicit DetectChange(platform::Variables& variables) : Variables(variables) {}

  [[nodiscard]] std::string Get(std::string_view name) const;
  void Set(std::string_view name, std::string_view text);

 private:
  platform::Variables& Variables;
};

/// Holds one value of any kind.
struct AutoPtr {
  TableValue Value;
};

}  // namespace core
