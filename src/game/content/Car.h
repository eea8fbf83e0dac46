#pragma once

#include <string>
#include <vector>

#include "game/content/GarageItem.h"

namespace content {

class CarClass;

struct Tuning {
  /// A translation key.
  std::string Title;
  /// The tuning file.
  std::string Name;
};

class Car final : public GarageItem {
 public:
  static constexpr int DefaultPrice = 1000;

  Car(const Environment& environment, const std::string& name);

  const Tuning& AddTuning(Tuning tuning);
  /// Counts from 0; null past the end.
  [[nodiscard]] const Tuning* GetTuning(int index) const;

  void Read(platform::TypedReader& file) override;
  void Write(platform::TypedWriter& file) const override;

  /// Ratings from 1 to 5.
  int Handling = 1;
  int Acceleration = 1;
  int Speed = 1;
  int Strength = 1;
  std::vector<Tuning> Tunings;
  /// Runs started with this car.
  int DriveCount = 0;
  content::CarClass* CarClass = nullptr;
};

class CarClass final : public core::SavegameRecord {
 public:
  CarClass(const Environment& environment, const std::string& name);

  /// Appends and announces a car, and gives it back; null for no car or one that is there already.
  /// A `chapterNumber` other than 0 becomes the car's `ChapterUnlockInt` in any case.
  Car* AddCar(Car* car, int chapterNumber = 0);
  Car* AddUnrestrictedCar(Car* car);
  /// Counts from 0; null past the end.
  [[nodiscard]] Car* GetCar(int index) const;

  /// Also puts the cars in the saved order.
  void Read(platform::TypedReader& file) override;
  void Write(platform::TypedWriter& file) const override;

  std::string Name;
  /// A translation key.
  std::string Title;
  std::vector<Car*> Cars;
  std::vector<Car*> UnrestrictedCars;

 private:
  const Environment& Env;
};

}  // namespace content
