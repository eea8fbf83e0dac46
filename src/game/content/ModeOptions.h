#pragma once

#include <string>
#include <vector>

namespace content {

/// The option lists of a game mode: labels, values, and the position in use, counted from 0.
struct ModeOptions {
  std::vector<std::string> PhysicsSpeed{"value_Chaos", "value_Compromise", "value_Classic"};
  std::vector<std::string> PhysicsSpeedValues{"0.84", "0.7", "0.6"};
  int ActivePhysicsSpeed = 1;

  std::vector<std::string> BoostHealing{"value_On", "value_Off"};
  std::vector<bool> BoostHealingValues{true, false};
  int ActiveBoostHealing = 0;

  std::vector<std::string> DamageMultiplier{"0.25x", "0.50x", "0.75x", "1.00x", "1.50x", "2.00x"};
  std::vector<double> DamageMultiplierValues{0.0625, 0.125, 0.1875, 0.25, 0.375, 0.5};
  int ActiveDamageMultiplier = 3;

  std::vector<std::string> BoostMultiplier{"0x", "1x", "2x", "3x"};
  int ActiveBoostMultiplier = 1;

  std::vector<std::string> TimeLimit{"last_man",   "5_minutes",  "6_minutes",  "7_minutes",
                                     "8_minutes",  "9_minutes",  "10_minutes", "11_minutes",
                                     "12_minutes", "13_minutes", "14_minutes", "15_Minutes"};
  int ActiveTimeLimit = 0;

  std::vector<std::string> LapCount;
  int ActiveLapCount = 0;

  std::vector<std::string> AICount;
  int ActiveAICount = 0;

  std::vector<std::string> AIDifficulty;
  std::vector<double> AIDifficultyValues{0.75, 1.0, 1.25};
  int ActiveAIDifficulty = 0;
};

/// The entry of an option list at a position, which wraps around; zero or nothing for an empty list.
template <class Value>
Value OptionAt(const std::vector<Value>& values, int position) {
  const int count = static_cast<int>(values.size());
  return count == 0 ? Value{} : values[(position % count + count) % count];
}

}  // namespace content
