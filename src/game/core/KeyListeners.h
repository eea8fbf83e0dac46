#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "game/core/Scope.h"
#include "platform/Input.h"

namespace core {

/// A key by its name, such as "RVK_RETURN", or by its code.
using Key = std::variant<std::string_view, platform::KeyCode>;
using KeyList = std::vector<Key>;

enum class KeyTrigger {
  Down,
  Up,
  /// On the press, after a quarter of a second, and then every three ticks while the key is held.
  TimedDown,
};

struct ListenerRecord;
/// Several keys watched by one listener; null stands for none.
using ListenerSet = std::shared_ptr<ListenerRecord>;

/// Key listeners that belong to a scope. A listener may remove its own set.
class KeyListeners {
 public:
  using Listener = std::function<void()>;

  KeyListeners(platform::Input& input, Scheduler& physicsThread);

  ListenerSet AddKeyListeners(Scope& owner, const KeyList& keys, KeyTrigger trigger, Listener listener);
  void DelKeyListeners(const ListenerSet& set);

  /// A set that is removed at its first event, just before the listener runs.
  ListenerSet SetKeyListener(Scope& owner, const KeyList& keys, KeyTrigger trigger, Listener listener);
  ListenerSet ClickedEvent(Scope& owner, const KeyList& keys, Listener listener);
  ListenerSet ReleasedEvent(Scope& owner, const KeyList& keys, Listener listener);

  /// Runs the listener only while one of the modifiers is held, or always when there are none.
  ListenerSet SmartBind(Scope& owner, Key key, KeyTrigger trigger, const KeyList& modifiers,
                        Listener listener);

  [[nodiscard]] bool IsDown(Key key) const;

  /// The modifier keys, the left one first.
  const KeyList Alt;
  const KeyList Ctrl;
  const KeyList Shift;

 private:
  [[nodiscard]] platform::KeyCode CodeOf(Key key) const;
  void StartRepeat(const ListenerSet& set);

  platform::Input& Input;
  Scheduler& PhysicsThread;
  /// Only one key repeats at a time in the whole game.
  Thread KeyListenerThread;
};

}  // namespace core
