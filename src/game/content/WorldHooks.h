#pragma once

#include "platform/RunEvents.h"

namespace content {

class Content;

/// Spins the coins of a level and notes the first hit on each bowling pin. The host does their scoring.
class WorldHooks final : public platform::ObjectHooks {
 public:
  explicit WorldHooks(const Content& content) : Game(content) {}

  std::unique_ptr<platform::ObjectState> InitBowlingpin(const platform::WorldObject& object) override;
  void OnBowlingpinCollision(platform::ObjectState& state) override;
  std::unique_ptr<platform::ObjectState> InitCoin(const platform::WorldObject& object) override;
  void OnCoinReset(platform::ObjectState& state) override;
  void OnCoinUpdate(platform::ObjectState& state) override;

 private:
  [[nodiscard]] platform::Matrix PulledByMagnet(const platform::Matrix& coin) const;

  const Content& Game;
};

}  // namespace content
