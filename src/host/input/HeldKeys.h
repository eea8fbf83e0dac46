#pragma once

#include <vector>

#include "host/input/Bindings.h"

namespace host {

/// A key from the moment it leaves its rest until it is back there.
struct HeldKey {
  platform::KeyCode Key = 0;
  KeySource Source = Keyboard;
  double Pressure = 0;
  /// Pressed far enough to count as a press.
  bool Down = false;
  /// Pressed while the console was open.
  bool Typing = false;
  /// Looked up once, when the key leaves its rest, so a new binding counts from the next press on.
  std::vector<Action> Actions;
};

/// The keys that are physically held.
class HeldKeys {
 public:
  [[nodiscard]] HeldKey* Find(platform::KeyCode key, KeySource source);
  HeldKey& Add(HeldKey key);
  void Remove(platform::KeyCode key, KeySource source);
  /// Whatever is held now works no action until it is pressed again.
  void DropActions();

  [[nodiscard]] const std::vector<HeldKey>& All() const { return Keys; }
  [[nodiscard]] bool IsDown(platform::KeyCode key) const;
  [[nodiscard]] bool IsDown(Action action) const;
  [[nodiscard]] double Pressure(platform::KeyCode key) const;
  [[nodiscard]] double Pressure(Action action) const;

 private:
  std::vector<HeldKey> Keys;
};

[[nodiscard]] bool Works(const HeldKey& key, Action action);

}  // namespace host
