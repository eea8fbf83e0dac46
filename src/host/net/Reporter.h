#pragma once

#include <memory>
#include <utility>

#include "host/system/CallQueue.h"

namespace host {

/// Calls a connection's callbacks in a later frame, unless they have been replaced or dropped by then.
template <class Callbacks>
class Reporter {
 public:
  explicit Reporter(CallQueue& calls) : Calls(calls) {}

  void Use(Callbacks callbacks) { Current = std::make_shared<Callbacks>(std::move(callbacks)); }

  /// The arguments are kept by value.
  template <class Callback, class... Arguments>
  void Report(Callback Callbacks::*callback, Arguments... arguments) {
    Calls.Post([weak = std::weak_ptr(Current), callback, arguments...] {
      if (const auto callbacks = weak.lock(); callbacks && (*callbacks).*callback) {
        ((*callbacks).*callback)(arguments...);
      }
    });
  }

 private:
  CallQueue& Calls;
  std::shared_ptr<Callbacks> Current;
};

}  // namespace host
