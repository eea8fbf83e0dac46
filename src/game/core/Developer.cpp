/*
 * Prints the camera's plane, function names and table members to the log, keeps car 0 at the
 * camera, recognises a typed cheat and passes variables through. Cheat::KeyInput is fed one key at
 * a time and keeps its progress in Index between calls.
 */
#include "game/core/Developer.h"

#include <fmt/core.h>

#include "game/core/Plane.h"
#include "game/core/TableText.h"
#include "game/core/Text.h"
#include "platform/LevelSession.h"
#include "platform/Log.h"
#include "platform/Variables.h"

namespace core {
namespace {

/// The keyboard's rows: the scan code of the first key, and the characters from there on.
constexpr std::pair<platform::KeyCode, std::string_view> KeyCodes[] = {
    {2, "1234567890-="}, {16, "qwertyuiop[]"}, {30, "asdfghjkl"}, {44, "zxcvbnm,."}};

std::string VectorText(platform::Vector vector) {
  return fmt::format("({}, {}, {})", NumberText(vector.x), NumberText(vector.y), NumberText(vector.z));
}

std::string_view KindOf(const TableValue& value) {
  if (value.Record() != nullptr) {
    return "table";
  }
  // Whatever is neither a record, a number nor a text is reported as boolean.
  return value.Number() ? "number" : value.Text() ? "string" : "boolean";
}

}  // namespace

void GetCamPlane(const platform::Services& host) {
  const platform::Matrix camera = host.Camera.GetMatrix();
  // Column 2 of the camera matrix serves as the plane's normal and column 3 as a point on it.
  const platform::Vector direction = camera[2];
  const platform::Vector position = camera[3];
  const Plane plane(position, direction);
  host.Log.Print(fmt::format("CamPlane: Pos = {} Normal = {}", VectorText(position), VectorText(direction)));
  host.Log.Print(
      fmt::format("ReverseCamPlane: Pos = {} Normal = {}", VectorText(position), VectorText(-direction)));
  host.Log.Print(fmt::format("Plane Data: Normal = {} Distance = {}", VectorText(plane.Normal),
                             NumberText(plane.Distance)));
}

void BindCar(const platform::Services& host, Scope& owner, Scheduler& gameThread) {
  // The loop has no end of its own, and the thread belongs to owner. It holds host and gameThread
  // by reference, so both must outlive it.
  owner.Spawn(gameThread, [&host, &gameThread]() -> Task {
    while (true) {
      host.Session.GetCar(0)->SetMatrix(host.Camera.GetMatrix());
      co_await gameThread.Sleep(1);
    }
  });
}

void ListFunctions(platform::Log& log, std::string_view tableName,
                   const std::vector<std::string>& functions) {
  log.Print(fmt::format("Listing functions for {}", tableName));
  log.Print("table");
  for (const std::string& name : functions) {
    log.Print(fmt::format("function: {}", name));
  }
  log.Print("Done");
}

void ListMembers(platform::Log& log, const TableValue& object) {
  log.Print(fmt::format("Listing members for {}", Serialize(object)));
  if (const Table* record = object.Record()) {
    for (const auto& [key, value] : record->Fields()) {
      const auto* name = std::get_if<std::string>(&key);
      log.Print(
          fmt::format("{}: {}", KindOf(value), name != nullptr ? *name : NumberText(std::get<double>(key))));
    }
  }
  log.Print("Done");
}

std::string Cheat::TranslateKeycode(platform::KeyCode key) {
  for (const auto& [first, characters] : KeyCodes) {
    // Key 18 lies in the row that starts at 16, at offset 2, which is e. Keys between rows, such
    // as 14, give an empty string.
    if (key >= first && key < first + std::ssize(characters)) {
      return std::string(characters.substr(static_cast<std::size_t>(key - first), 1));
    }
  }
  return {};
}

bool Cheat::KeyInput(platform::KeyCode key) {
  Log.Print(std::to_string(key));
  const std::string character = TranslateKeycode(key);
  // A wrong or untranslated key sets progress back to 0. The key table has only lower case
  // letters, so those in CheatString must be lower case to match.
  Index = !character.empty() && character == CheatString.substr(Index, 1) ? Index + 1 : 0;
  // The test for 0 keeps an empty CheatString from counting as complete at every key.
  if (Index == 0 || Index < CheatString.size()) {
    return false;
  }
  Index = 0;
  return true;
}

std::string DetectChange::Get(std::string_view name) const { return Variables.Get(name); }

void DetectChange::Set(std::string_view name, std::string_view text) { Variables.Set(name, text); }

}  // namespace core
