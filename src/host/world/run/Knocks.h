#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/scene/Skeleton.h"
#include "host/world/physics/Simulation.h"

namespace host {

struct BodyHit {
  std::string_view Bone;
  /// As `RunEvents::CharacterDamage` wants it.
  double Value;
};

/// Tells which of the thrown driver's contacts are body hits. Ticks count from the throw.
class Knocks {
 public:
  struct Taken {
    std::vector<BodyHit> Hits;
    /// The hardest of the contacts; there is one if there are hits.
    const Contact* Hardest = nullptr;
    /// The force of the worst hit, up to 1, and whether that is more than the lightest.
    float Worst = 0;
    bool Hurts = false;
  };

  /// `heldSince` is the tick at which something took hold of him.
  [[nodiscard]] Taken Take(std::span<const Contact> contacts, int tick, std::optional<int> heldSince);
  /// Has the next few knocks count however light, since the HUD awards only one medal for each event.
  void CountLightOnes();

 private:
  /// The tick from which each bone can be hit again.
  std::array<int, BoneCount> Recovered{};
  int LightHitsWanted = 0;
};

}  // namespace host
