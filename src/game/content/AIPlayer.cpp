/*
 * Keeps an opponent's cars by class and draws one that fits the classes a race allows. AddCar
 * drops entries without a car, so GetCar can read each entry's car unchecked.
 */
#include "game/content/AIPlayer.h"

#include "game/content/Car.h"
#include "game/core/Random.h"

namespace content {

void AIPlayer::AddCar(const CarClass* carClass, const Car* car, int skin) {
  if (car) {
    Classes.push_back({carClass, car, skin});
  }
}

std::optional<AIPlayer::CarChoice> AIPlayer::GetCar(const std::vector<const CarClass*>& availableClasses,
                                                    core::Random& random) const {
  std::vector<CarChoice> options;
  for (const CarEntry& entry : Classes) {
    for (const CarClass* available : availableClasses) {
      // An entry without a class never matches, even if the wanted list holds a null.
      if (entry.Class && entry.Class == available) {
        options.push_back({entry.Car->Name, entry.Skin});
      }
    }
  }
  if (options.empty()) {
    return std::nullopt;
  }
  return options[random.Index(options.size())];
}

}  // namespace content
