#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "host/world/SoundBoard.h"
#include "host/world/Stage.h"
#include "host/world/physics/Ragdoll.h"
#include "host/world/run/AirSteering.h"
#include "host/world/run/Knocks.h"
#include "host/world/run/Settling.h"
#include "platform/Cars.h"

namespace host {

class CoursePiece;
class RunCar;
class Show;
struct DriverModel;

/// The player's driver in a run: at the wheel, then a ragdoll that steers, jumps and comes to rest.
class RunDriver final : public platform::DriverObject {
 public:
  /// What the throw adds to the car's speed, in world units a second.
  static constexpr float LaunchPush = 90;

  RunDriver(const DriverModel& model, RunCar& car, const Level& level, Simulation& simulation, Show& show,
            const StageServices& services);

  void Launch(double degrees) override;
  void Kill() override;
  [[nodiscard]] bool IsRagdoll() const override { return Thrown; }
  [[nodiscard]] platform::Matrix BoneMatrix(std::string_view bone) const override;
  [[nodiscard]] int ExtraJumps() const override { return Jumps; }
  void SetExtraJumps(int count) override { Jumps = count; }
  [[nodiscard]] double SteerAmount() const override { return Steering.Remaining(); }
  [[nodiscard]] platform::Vector Steer() const override { return Steering.Direction(); }
  [[nodiscard]] double StopTimer() const override { return Rest.Timer(); }
  void PlaySound(std::string_view pattern) override;

  /// `seconds` is the tick's game time and `step` the simulation's.
  void BeginTick(const Controls& controls, bool jump, float seconds, float step);
  /// Returns the hits that the driver took.
  [[nodiscard]] std::vector<BodyHit> EndTick(std::span<const Contact> contacts, float seconds, float step);
  void Update(float blend, bool paused);
  void Draw(Scene& scene) const;
  /// Dots the first stretch of a throw at that angle.
  void DrawAim(Scene& scene, float degrees) const;

  /// Where he was before the last tick and is now, and his velocities likewise.
  [[nodiscard]] const glm::vec3& From() const { return PositionBefore; }
  [[nodiscard]] const glm::vec3& Position() const { return PositionNow; }
  [[nodiscard]] const glm::vec3& VelocityBefore() const { return Approach; }
  [[nodiscard]] glm::vec3 Velocity() const { return Doll ? Doll->Velocity() : glm::vec3(0); }
  [[nodiscard]] const glm::vec3& ShownPosition() const { return Shown; }
  [[nodiscard]] glm::vec3 ShownEyes() const;
  [[nodiscard]] const glm::vec3& Heading() const { return Forward; }
  [[nodiscard]] bool HasLanded() const { return Landed; }
  [[nodiscard]] bool IsKilled() const { return Killed; }
  [[nodiscard]] int TicksInFlight() const { return FlightTicks; }

  // What pieces do to him. None of it moves a driver who is held.
  void Push(const glm::vec3& change);
  void Fling(const glm::vec3& velocity);
  void Stick(const CoursePiece& piece, std::size_t bone);
  void Swallow(const CoursePiece& piece);
  /// He has scored: the stop timer starts over, and his next few knocks are reported however light.
  void Stir();

 private:
  struct Hold {
    const CoursePiece* By;
    std::size_t Bone;
    /// Where the level put the point that holds him.
    glm::vec3 Point;
    int Since = 0;  ///< the tick of the flight at which it took hold
  };

  [[nodiscard]] glm::vec3 ThrowVelocity(float degrees) const;
  [[nodiscard]] BoneMatrices SeatedAt(const glm::mat4& car) const;
  [[nodiscard]] bool IsFree() const { return Doll && !Held; }
  void Jump();
  void Shrink(float seconds);
  [[nodiscard]] std::vector<BodyHit> TakeHits(std::span<const Contact> contacts);
  void Settle(std::span<const Contact> contacts, float seconds, float step);

  const DriverModel& Model;
  RunCar& Car;
  const Level& Plan;
  Simulation& Physics;
  Show& Effects;
  StageServices Services;
  SoundLoop Wind;

  /// From the throw until something swallows him, or the abyss does.
  std::unique_ptr<Ragdoll> Doll;
  std::optional<Hold> Held;
  BoneMatrices Now{};
  BoneMatrices Before{};
  BoneMatrices ShownBones{};
  glm::vec3 PositionNow{0};
  glm::vec3 PositionBefore{0};
  glm::vec3 Shown{0};
  glm::vec3 Approach{0};
  glm::vec3 Forward{0, 0, 1};
  AirSteering Steering;
  Knocks Blows;
  Settling Rest;
  int FlightTicks = 0;
  int Jumps = 1;
  bool Thrown = false;
  bool Landed = false;
  bool Killed = false;
};

}  // namespace host
