#pragma once

#include "platform/Handle.h"
#include "platform/Math.h"

namespace platform {

/// A thing in a level that the game has a hand in: a coin, a bowling pin or a piece that moves.
class LevelObject {
 public:
  virtual ~LevelObject() = default;

  [[nodiscard]] virtual Matrix GetMatrix() const { return Matrix(1); }
  virtual void SetMatrix(const Matrix& /*matrix*/) {}
  /// Sets a moving piece going.
  virtual void Start() {}
};

using WorldObject = Handle<LevelObject>;

}  // namespace platform
