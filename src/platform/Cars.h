#pragma once

#include <string>
#include <string_view>

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/UserId.h"

namespace platform {

/// The driver of a car in a run: seated at first, a ragdoll once thrown.
class DriverObject {
 public:
  virtual ~DriverObject() = default;

  /// Throws the driver out, `degrees` above the car's heading, and brings the time scale back to 1.
  virtual void Launch(double /*degrees*/) {}
  /// Ends the driver's part in the run: no more steering, jumps or hits.
  virtual void Kill() {}
  [[nodiscard]] virtual bool IsRagdoll() const { return false; }
  [[nodiscard]] virtual Matrix BoneMatrix(std::string_view /*bone*/) const { return Matrix(1); }

  [[nodiscard]] virtual int ExtraJumps() const { return 0; }
  virtual void SetExtraJumps(int /*count*/) {}
  /// What is left of the steering in flight, from 1 down to 0.
  [[nodiscard]] virtual double SteerAmount() const { return 0; }
  /// The steering applied now, each from -1 to 1: x is positive to the left and z towards the back.
  [[nodiscard]] virtual Vector Steer() const { return Vector(0); }
  /// Climbs from 0 to 1 while the driver lies still; at 1 the stunt finishes.
  [[nodiscard]] virtual double StopTimer() const { return 0; }

  /// Plays one of the sound files that match the pattern.
  virtual void PlaySound(std::string_view /*pattern*/) {}
};

using Driver = Handle<DriverObject>;

/// A car in a run.
class CarObject {
 public:
  virtual ~CarObject() = default;

  [[nodiscard]] virtual std::string TypeName() const { return {}; }
  [[nodiscard]] virtual int SeatCount() const { return 0; }
  [[nodiscard]] virtual Driver GetDriver(int /*seat*/) const { return {}; }
  /// The lobby user who drives it; 0 in a single-player run.
  [[nodiscard]] virtual UserId RemoteId() const { return 0; }

  [[nodiscard]] virtual Matrix GetMatrix() const { return Matrix(1); }
  virtual void SetMatrix(const Matrix& /*matrix*/) {}
  /// In world units a second.
  [[nodiscard]] virtual double Speed() const { return 0; }

  [[nodiscard]] virtual double Volume() const { return 0; }
  virtual void SetVolume(double /*volume*/) {}
  /// A disabled car stands still and gets its velocity back when it is enabled.
  virtual void SetEnabled(bool /*enabled*/) {}
  virtual void SetInputEnabled(bool /*enabled*/) {}
};

using Car = Handle<CarObject>;

}  // namespace platform
