#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/audio/SoundService.h"
#include "host/world/World.h"
#include "platform/RunEvents.h"

namespace host {
struct SystemParts;
}

namespace stunt {

/// Stands where the game would, and writes down what the world reports.
struct Recorder : platform::RunEvents {
  struct Score {
    int Type;
    double Points;

    bool operator==(const Score&) const = default;
  };

  void InitWorldObject(const platform::WorldObject& object) override { Movers.push_back(object); }
  void HUD_CarCrash(const platform::Car& /*car*/) override { ++Crashes; }
  void CharacterDamage(double value, std::string_view boneName) override;
  void HUD_StuntScore(const platform::Car& car, int type, double score) override;
  void HUD_StuntFinished(const platform::Car& /*car*/) override { ++Finishes; }
  void HUD_Hurlbolt_SetCamera(std::string_view camera, bool fail) override;
  double GetLaunchAngle() const override { return Aim; }

  /// The plain sum, without the HUD's own rules for some score types.
  [[nodiscard]] double Total() const;
  /// What the coins pay.
  [[nodiscard]] int Wallet() const;

  std::vector<platform::WorldObject> Movers;
  std::vector<Score> Scores;
  /// Those called for since they were last fired.
  std::vector<std::string> Cameras;
  double HitPoints = 0;
  double Aim = 0;
  int Crashes = 0;
  int Finishes = 0;
  bool Failed = false;
};

/// The world without the game around it.
class Rig {
 public:
  explicit Rig(host::SystemParts& system);

  /// Loads a stunt; false, with the reason in `Complaint`, if it cannot be.
  bool Load(const std::string& level, const std::string& car = "WreckonCar03");
  /// Ends the intro and lets the countdown pass.
  void Start();
  /// One tick and one frame.
  void Tick(const host::Controls& controls = {});

  [[nodiscard]] platform::Car Car() const { return World.GetCar(0); }
  [[nodiscard]] platform::Driver Driver() const { return Car()->GetDriver(0); }

  host::SystemParts& System;
  host::SoundService Sounds;
  host::World World;
  /// New with each load.
  std::shared_ptr<Recorder> Events;
  std::string Complaint;
};

}  // namespace stunt
