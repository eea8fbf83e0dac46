#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {
class Random;
}

namespace content {

class Car;
class CarClass;
class Character;
class Content;

/// A computer-driven opponent of the racing career.
struct AIPlayer {
  struct CarEntry {
    /// Null for a class that this game does not have.
    const CarClass* Class;
    const content::Car* Car;
    int Skin;
  };

  struct CarChoice {
    std::string Name;
    int Skin;
  };

  /// Without a car it adds nothing.
  void AddCar(const CarClass* carClass, const Car* car, int skin);
  void SetSkill(double skill) { Skill = skill; }
  /// One of its cars in those classes, picked at random.
  [[nodiscard]] std::optional<CarChoice> GetCar(const std::vector<const CarClass*>& availableClasses,
                                                core::Random& random) const;

  /// Also the translation key of the name shown.
  std::string Name;
  /// Null for a driver that this game does not have; the first of the roster stands in.
  const content::Character* Character = nullptr;
  std::vector<CarEntry> Classes;
  double Skill = 1;
};

/// The 42 opponents, with those of their cars and drivers that the catalogue has.
std::vector<AIPlayer> MakeAIRoster(Content& content);

}  // namespace content
