/*
 * Handles the host's events for coins and bowling pins. Each Init method creates a state that
 * later hooks receive back and cast without a check, so a coin's state must never reach a pin's
 * hook. On each update a coin is first drawn towards a ragdolling driver within magnet reach and
 * then turned, starting from the object's current matrix.
 */
#include "game/content/WorldHooks.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "game/content/Content.h"

namespace content {
namespace {

/// Radians per update.
constexpr float CoinSpin = 0.1F;
/// How far the magnet reaches for each point of its strength.
constexpr double MagnetReach = 75;
/// The share of the way to the driver that a pulled coin covers per update.
constexpr float MagnetPull = 0.03F;

struct Bowlingpin : platform::ObjectState {
  bool Hit = false;
};

// InitMatrix is taken once, at creation, because updates overwrite the object's matrix and a reset
// needs the starting one.
struct Coin : platform::ObjectState {
  explicit Coin(const platform::WorldObject& object) : WorldObject(object), InitMatrix(object->GetMatrix()) {}

  platform::WorldObject WorldObject;
  platform::Matrix InitMatrix;
};

// Mixes only the first and third axes; the up axis and the position in matrix[3] pass through, so
// the coin spins in place.
platform::Matrix TurnedAboutUp(const platform::Matrix& matrix, float angle) {
  const float cosine = std::cos(angle);
  const float sine = std::sin(angle);
  return {cosine * matrix[0] - sine * matrix[2], matrix[1], sine * matrix[0] + cosine * matrix[2], matrix[3]};
}

}  // namespace

std::unique_ptr<platform::ObjectState> WorldHooks::InitBowlingpin(const platform::WorldObject& /*object*/) {
  Game.Env.Log("^3OnInitBowlingpin");
  return std::make_unique<Bowlingpin>();
}

void WorldHooks::OnBowlingpinCollision(platform::ObjectState& state) {
  auto& pin = static_cast<Bowlingpin&>(state);
  if (!pin.Hit) {
    Game.Env.Log("^3OnCollisionBowlingpin");
    pin.Hit = true;
  }
}

std::unique_ptr<platform::ObjectState> WorldHooks::InitCoin(const platform::WorldObject& object) {
  return std::make_unique<Coin>(object);
}

void WorldHooks::OnCoinReset(platform::ObjectState& state) {
  const auto& coin = static_cast<Coin&>(state);
  coin.WorldObject->SetMatrix(coin.InitMatrix);
}

void WorldHooks::OnCoinUpdate(platform::ObjectState& state) {
  const platform::WorldObject& object = static_cast<Coin&>(state).WorldObject;
  object->SetMatrix(TurnedAboutUp(PulledByMagnet(object->GetMatrix()), CoinSpin));
}

platform::Matrix WorldHooks::PulledByMagnet(const platform::Matrix& coin) const {
  const ShopUpgradeItem* magnet = Game.FindUpgrade("upgrade_coinmagnet");
  if (!magnet || !Game.LocalDriver) {
    return coin;
  }
  const platform::Driver driver = Game.LocalDriver();
  if (!driver->IsRagdoll()) {
    return coin;
  }
  const platform::Matrix butt = driver->BoneMatrix("Butt");
  // At strength 2 the reach is 150. With no level owned the strength is 0, and no distance is
  // below 0, so nothing is pulled.
  const bool inReach = glm::distance(butt[3], coin[3]) < MagnetReach * magnet->GetCurrentValue();
  // The blend covers the whole matrix, so the coin's axes drift towards the bone's as well. From
  // 100 units away it moves 3, then 2.91 if the driver stays put.
  return inReach ? coin + (butt - coin) * MagnetPull : coin;
}

}  // namespace content
