#pragma once

#include <cstdint>

#include "platform/Math.h"

namespace core {

inline const platform::Vector VectorZero(0);
inline const platform::Vector VectorX(1, 0, 0);
inline const platform::Vector VectorY(0, 1, 0);
inline const platform::Vector VectorZ(0, 0, 1);
inline const platform::Vector VectorOne(1);
inline const platform::Matrix MatrixIdentity(1);

/// The groups that an object of the world can belong to, as bits.
enum ObjectGroup : std::uint32_t {
  RVGF_WORLD = 1U << 0U,
  RVGF_STATIC = 1U << 1U,
  RVGF_REAL = 1U << 2U,
  RVGF_DECO = 1U << 3U,
  RVGF_DETECTION = 1U << 4U,
  RVGF_WEAPON = 1U << 5U,
  RVGF_EXPLOSION = 1U << 6U,
  RVGF_BULLET = 1U << 7U,
  /// Not a bit of its own: all of the groups above.
  RVGF_PROJECTILE = 255,
  RVGF_CAR = 1U << 9U,
  RVGF_CHARACTER = 1U << 10U,
  RVGF_TRAFFICCAR = 1U << 11U,
  RVGF_PED = 1U << 12U,
  RVGF_SCARY = 1U << 13U,
  RVGF_THREAT = 1U << 14U,
  RVGF_CHOPPER = 1U << 15U,
  RVGF_TARGET = 1U << 16U,
  RVGF_BONE = 1U << 17U,
  RVGF_CARWHEEL = 1U << 18U,
  RVGF_CARPART = 1U << 19U,
  RVGF_CAMERA = 1U << 20U,
  RVGF_DUMMY = 1U << 21U,
};

}  // namespace core
