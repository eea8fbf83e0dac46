#include "host/world/run/Knocks.h"

#include <algorithm>

namespace host {
namespace {

/// A bone's change of speed within a tick: below the first it is no hit, at the second the hardest.
constexpr float SoftJolt = 110;
constexpr float HardJolt = 700;
constexpr double HardestHit = 1000000;
/// Worth one point.
constexpr float LightestHit = 1.F / 40;
constexpr int RecoveryTicks = 20;
constexpr int Medals = 3;

}  // namespace

Knocks::Taken Knocks::Take(std::span<const Contact> contacts, int tick, std::optional<int> heldSince) {
  Taken taken;
  std::array<float, BoneCount> jolts{};
  for (const Contact& contact : contacts) {
    const auto bone = static_cast<std::size_t>(contact.First.Index);
    if (contact.First.Is == Role::Bone && tick >= Recovered[bone]) {
      jolts[bone] += contact.Jolt;
      if (taken.Hardest == nullptr || contact.Jolt > taken.Hardest->Jolt) {
        taken.Hardest = &contact;
      }
    }
  }

  // Once he hangs from something, being dragged along by it is no knock.
  const float hardness = heldSince && tick > *heldSince + RecoveryTicks ? LightestHit : 1;
  for (std::size_t bone = 0; bone < BoneCount; ++bone) {
    const float force = std::clamp((jolts[bone] - SoftJolt) / (HardJolt - SoftJolt), LightestHit, hardness);
    if (force > LightestHit || (jolts[bone] > 0 && LightHitsWanted > 0)) {
      LightHitsWanted = std::max(LightHitsWanted - 1, 0);
      Recovered[bone] = tick + RecoveryTicks;
      taken.Hits.push_back({Skeleton[bone].Name, force * HardestHit});
      taken.Worst = std::max(taken.Worst, force);
    }
  }
  taken.Hurts = taken.Worst > LightestHit;
  return taken;
}

void Knocks::CountLightOnes() { LightHitsWanted = Medals - 1; }

}  // namespace host
