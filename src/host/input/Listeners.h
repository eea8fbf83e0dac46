#pragma once

#include <functional>
#include <map>

#include "platform/Input.h"

namespace host {

/// The key listeners. Their ids rise, so an id also stands for the moment at which it was given out.
class Listeners {
 public:
  using Id = platform::Input::ListenerId;

  Id Add(platform::KeyCode key, platform::KeyEdge edge, std::function<void()> call);
  void Remove(Id id) { Entries.erase(id); }
  [[nodiscard]] std::size_t Count() const { return Entries.size(); }

  /// The id that the next listener will get.
  [[nodiscard]] Id NextId() const { return LastId + 1; }

  /// Calls, oldest first, the key's listeners with ids from `first` up to but not including `end`.
  void Notify(platform::KeyCode key, platform::KeyEdge edge, Id first, Id end) const;

 private:
  struct Entry {
    platform::KeyCode Key;
    platform::KeyEdge Edge;
    std::function<void()> Call;
  };

  std::map<Id, Entry> Entries;
  Id LastId = 0;
};

}  // namespace host
