#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "host/world/SoundBoard.h"
#include "host/world/Stage.h"
#include "host/world/physics/Vehicle.h"
#include "platform/Cars.h"

namespace host {

class Show;
struct CarModel;

/// The player's car in a run: the vehicle with its looks and sounds, put back on the start line when it
/// leaves the runway with the driver still in it.
class RunCar final : public platform::CarObject, public std::enable_shared_from_this<RunCar> {
 public:
  RunCar(std::string name, const CarModel& model, const Level& level, Simulation& simulation, Show& show,
         const StageServices& services);

  [[nodiscard]] std::string TypeName() const override { return Name; }
  [[nodiscard]] int SeatCount() const override { return 1; }
  [[nodiscard]] platform::Driver GetDriver(int seat) const override;
  [[nodiscard]] platform::Matrix GetMatrix() const override;
  void SetMatrix(const platform::Matrix& matrix) override;
  [[nodiscard]] double Speed() const override;
  [[nodiscard]] double Volume() const override { return Loudness; }
  void SetVolume(double volume) override { Loudness = static_cast<float>(volume); }
  void SetEnabled(bool enabled) override;
  void SetInputEnabled(bool enabled) override { Obeys = enabled; }

  void Board(platform::Driver driver) { Occupant = std::move(driver); }
  /// From now on it stops short, even in the air, and leaves the course to the driver.
  void Abandon() { Abandoned = true; }
  void Respawn();

  void BeginTick(const Controls& controls);
  /// Before each step of the simulation.
  void Drive(float seconds);
  void EndTick(std::span<const Contact> contacts, float seconds);
  /// Once a frame, which covered that much of the simulation's time.
  void Update(float seconds, float blend);
  void Draw(Scene& scene) const;

  [[nodiscard]] glm::mat4 Placement() const { return Now; }
  [[nodiscard]] glm::mat4 ShownPlacement() const { return Shown; }
  [[nodiscard]] const glm::mat4& Seat() const;
  /// That of a disabled car is the one it will get back.
  [[nodiscard]] glm::vec3 Velocity() const { return Kept.value_or(Chassis.Velocity()); }
  void SetVelocity(const glm::vec3& velocity) { Chassis.SetVelocity(velocity); }
  [[nodiscard]] bool IsOnGround() const { return Chassis.StandsOn() != Footing::Air; }
  [[nodiscard]] int Respawns() const { return RespawnCount; }
  /// True once after each time that it was put somewhere else.
  [[nodiscard]] bool TakeRelocation() { return std::exchange(Relocated, false); }

 private:
  void Put(const glm::mat4& placement, float speed);
  void ShowCrashes(std::span<const Contact> contacts);
  void WatchForWreck();

  std::string Name;
  const CarModel& Model;
  const Level& Plan;
  Show& Effects;
  StageServices Services;
  Vehicle Chassis;
  platform::Driver Occupant;
  SoundLoop Engine;
  SoundLoop Booster;
  SoundLoop Tyres;

  Controls Asked;
  glm::mat4 Now;
  glm::mat4 Before;
  glm::mat4 Shown;
  /// The velocity of a disabled car.
  std::optional<glm::vec3> Kept;
  float WheelTravel = 0;
  float Revs = 0;
  float Loudness = 0;
  /// Grows while the car is off the runway, and faster on other ground.
  int Astray = 0;
  int TicksToRespawn = 0;
  int RespawnCount = 0;
  int QuietTicks = 0;
  bool Obeys = true;
  bool Abandoned = false;
  bool Relocated = false;
};

}  // namespace host
