#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Cars.h"
#include "platform/Math.h"
#include "platform/WorldObject.h"

namespace platform {

/// What the host reports, and asks, while a stunt level is loaded.
class RunEvents {
 public:
  virtual ~RunEvents() = default;

  /// Hands over a piece that waits for GO, while the level loads.
  virtual void InitWorldObject(const WorldObject& /*object*/) {}
  virtual void HUD_NextGoalText() {}

  virtual void HUD_AddCar(const Car& /*car*/, bool /*local*/) {}
  virtual void HUD_CarCrash(const Car& /*car*/) {}
  virtual void HUD_Respawn(const Car& /*car*/) {}
  virtual void HUD_CarDead(const Car& /*car*/) {}
  virtual void HUD_StartWrongWay(const Car& /*car*/) {}
  virtual void HUD_EndWrongWay(const Car& /*car*/) {}
  virtual void HUD_UpdateKillMove(const Car& /*car*/, double /*value*/) {}
  virtual void UpdateHP(const Car& /*car*/, double /*hitPoints*/) {}
  /// 0 is close behind the car, 1 the driver's view and 2 far behind.
  virtual void HUD_CameraChanged(int /*camIndex*/) {}

  /// The driver has left the car.
  virtual void Eject(const Car& /*car*/) {}
  virtual void HUD_SetExtraLaunchCount(const Car& /*car*/, int /*count*/) {}
  /// A body hit; 25000 is worth a point and 1000000 the most there is.
  virtual void CharacterDamage(double /*value*/, std::string_view /*boneName*/) {}
  virtual void HUD_StuntScore(const Car& /*car*/, int /*type*/, double /*score*/) {}
  virtual void HUD_StuntFinished(const Car& /*car*/) {}

  /// A camera trigger: names the car, then asks for the camera target. `fail` also ends the stunt.
  virtual void HUD_SetTempCar(const Car& /*car*/) {}
  virtual void HUD_Hurlbolt_SetCamera(std::string_view /*camera*/, bool /*fail*/) {}

  /// Players are named "Player 1", "Player 2" and so on.
  [[nodiscard]] virtual int HUD_GetPlayerIndex(std::string_view /*symbolicName*/) const { return 0; }
  [[nodiscard]] virtual int HUD_GetControllerIndex(std::string_view /*symbolicName*/) const { return 0; }
  [[nodiscard]] virtual int HUD_GetCharacterIndex(std::string_view /*symbolicName*/, int /*seat*/) const {
    return 0;
  }
  [[nodiscard]] virtual Vector GetPlayerPos() const { return Vector(0); }
  /// The angle being aimed, in degrees; 0 while the player is not aiming.
  [[nodiscard]] virtual double GetLaunchAngle() const { return 0; }
  [[nodiscard]] virtual std::string GetStuntName() const { return {}; }
  virtual void UpdateLaunchAngle(double /*elapsedTime*/) {}

  // Racing events, of which a stunt run takes no notice.
  virtual void HUD_UpdateRaceData(const Car& /*car*/, int /*checkCount*/, double /*checkDist*/,
                                  double /*timeOffset*/) {}
  virtual void HUD_Checkpoint(const Car& /*car*/) {}
  virtual void HUD_Lap(const Car& /*car*/) {}
  virtual void HUD_StartJump(const Car& /*car*/) {}
  virtual void HUD_UpdateJump(const Car& /*car*/, double /*value*/, double /*elapsedTime*/) {}
  virtual void HUD_SucceedJump(const Car& /*car*/) {}
  virtual void HUD_FailJump(const Car& /*car*/) {}
  virtual void HUD_SpeedKill(const Car& /*car*/, bool /*direct*/) {}
  virtual void HUD_SpeedKilled(const Car& /*car*/) {}
  virtual void HUD_SpeedCrashed(const Car& /*car*/) {}
  virtual void HUD_CarKill(const Car& /*car*/) {}
  virtual void HUD_KillMoveStart(const Car& /*car*/) {}
  virtual void HUD_CarPartLost(const Car& /*car*/) {}
  virtual void HUD_DestroyObject(const Car& /*car*/, double /*cost*/) {}
  virtual void HUD_DamageCar(const Car& /*car*/, double /*damage*/) {}
  virtual void HUD_Damaged(const Car& /*car*/, double /*damage*/, double /*hitPoints*/) {}
  virtual void HUD_OffroadUpdate(const Car& /*car*/, Vector /*measures*/) {}
  virtual void HUD_StuntHitFloor(const Car& /*car*/, double /*flytime*/) {}
};

/// The game's own state of one level object. The host keeps it with the object and hands it back.
class ObjectState {
 public:
  virtual ~ObjectState() = default;
};

/// The hooks of coins and bowling pins. A later hook is called only with the state its `Init` hook gave.
class ObjectHooks {
 public:
  virtual ~ObjectHooks() = default;

  virtual std::unique_ptr<ObjectState> InitBowlingpin(const WorldObject& /*object*/) { return {}; }
  virtual void OnBowlingpinCollision(ObjectState& /*pin*/) {}
  virtual std::unique_ptr<ObjectState> InitCoin(const WorldObject& /*object*/) { return {}; }
  virtual void OnCoinReset(ObjectState& /*coin*/) {}
  virtual void OnCoinUpdate(ObjectState& /*coin*/) {}
};

}  // namespace platform
