/*
 * Registers one action for several keys and removes the whole set when its scope ends, on request
 * or at its first event. The callbacks given to the input share ownership of the record, so the
 * set works on even if the caller drops it, while the scope holds only a weak reference. Timed
 * sets add a repeating thread on the physics scheduler. The `KeyListeners` object must outlive its
 * registrations, since their callbacks use it.
 */
#include "game/core/KeyListeners.h"

#include <algorithm>

namespace core {

struct ListenerRecord {
  KeyListeners::Listener Listener;
  std::vector<platform::Input::ListenerId> Handles;
  Thread Repeat;
};

namespace {

constexpr int RepeatDelayTicks = 15;
constexpr int RepeatPeriodTicks = 3;

void Remove(platform::Input& input, ListenerRecord& set) {
  for (const auto handle : std::exchange(set.Handles, {})) {
    input.RemoveListener(handle);
  }
  // The thread's body holds the record that holds the thread; ending the thread breaks this
  // circle.
  EndThread(std::exchange(set.Repeat, nullptr));
}

}  // namespace

// The modifier lists are declared before the member `Input`, so they must use the parameter: the
// member is not bound yet.
KeyListeners::KeyListeners(platform::Input& input, Scheduler& physicsThread)
    : Alt{input.CodeOf("RVK_LALT"), input.CodeOf("RVK_RALT")},
      Ctrl{input.CodeOf("RVK_LCONTROL"), input.CodeOf("RVK_RCONTROL")},
      Shift{input.CodeOf("RVK_LSHIFT"), input.CodeOf("RVK_RSHIFT")},
      Input(input),
      PhysicsThread(physicsThread) {}

ListenerSet KeyListeners::AddKeyListeners(Scope& owner, const KeyList& keys, KeyTrigger trigger,
                                          Listener listener) {
  auto set = std::make_shared<ListenerRecord>(std::move(listener));
  const auto watch = [&](platform::KeyEdge edge, const Listener& action) {
    for (const Key& key : keys) {
      set->Handles.push_back(Input.AddListener(CodeOf(key), edge, action));
    }
  };

  const bool timed = trigger == KeyTrigger::TimedDown;
  watch(trigger == KeyTrigger::Up ? platform::KeyEdge::Up : platform::KeyEdge::Down, [this, set, timed] {
    // The listener may remove its set, and with it this closure.
    const ListenerSet running = set;
    // The repeat starts before the listener runs, so that a listener that removes its set ends the
    // repeat as well.
    if (timed) {
      StartRepeat(running);
    }
    running->Listener();
  });
  if (timed) {
    // Releasing any key of the set ends the repeat, even if another is still held.
    watch(platform::KeyEdge::Up, [set] { EndThread(std::exchange(set->Repeat, nullptr)); });
  }

  owner.OnEnd([&input = Input, weak = std::weak_ptr(set)] {
    if (const auto alive = weak.lock()) {
      Remove(input, *alive);
    }
  });
  return set;
}

void KeyListeners::DelKeyListeners(const ListenerSet& set) {
  if (const ListenerSet removed = set) {
    Remove(Input, *removed);
  }
}

ListenerSet KeyListeners::SetKeyListener(Scope& owner, const KeyList& keys, KeyTrigger trigger,
                                         Listener listener) {
  ListenerSet set = AddKeyListeners(owner, keys, trigger, nullptr);
  // The record is captured as a raw pointer, because a shared one would make the record own
  // itself.
  set->Listener = [this, record = set.get(), listener = std::move(listener)] {
    Remove(Input, *record);
    listener();
  };
  return set;
}

ListenerSet KeyListeners::ClickedEvent(Scope& owner, const KeyList& keys, Listener listener) {
  return SetKeyListener(owner, keys, KeyTrigger::Down, std::move(listener));
}

ListenerSet KeyListeners::ReleasedEvent(Scope& owner, const KeyList& keys, Listener listener) {
  return SetKeyListener(owner, keys, KeyTrigger::Up, std::move(listener));
}

ListenerSet KeyListeners::SmartBind(Scope& owner, Key key, KeyTrigger trigger, const KeyList& modifiers,
                                    Listener listener) {
  std::vector<platform::KeyCode> codes;
  for (const Key& modifier : modifiers) {
    codes.push_back(CodeOf(modifier));
  }
  return AddKeyListeners(owner, {key}, trigger, [this, codes, listener = std::move(listener)] {
    // One held modifier is enough, so `Ctrl` accepts either side; the test is made at each event
    // and each repeat.
    if (codes.empty() || std::ranges::any_of(codes, [this](auto code) { return Input.IsDown(code); })) {
      listener();
    }
  });
}

bool KeyListeners::IsDown(Key key) const { return Input.IsDown(CodeOf(key)); }

platform::KeyCode KeyListeners::CodeOf(Key key) const {
  const auto* name = std::get_if<std::string_view>(&key);
  return name != nullptr ? Input.CodeOf(*name) : std::get<platform::KeyCode>(key);
}

void KeyListeners::StartRepeat(const ListenerSet& set) {
  EndThread(KeyListenerThread);
  set->Repeat = PhysicsThread.Spawn([set]() -> Task {
    // If the clock gains 1 per `Select`, a press at 100 starts this body at 101 and repeats at
    // 116, 119 and 122.
    co_await Scheduler::Wait(RepeatDelayTicks);
    while (true) {
      set->Listener();
      co_await Scheduler::Wait(RepeatPeriodTicks);
    }
  });
  KeyListenerThread = set->Repeat;
}

}  // namespace core
