#pragma once

#include <functional>
#include <utility>

namespace core {

/// Tracks a bonus that grows while some feat lasts, and is paid or forfeited at its end.
class BonusValue {
 public:
  /// All but `Start` receive the bonus: the tracked value times the multiplier.
  struct Callbacks {
    std::function<void()> Start;
    std::function<void(double)> Update;
    std::function<void(double)> Succeed;
    std::function<void(double)> Fail;
  };

  /// The bonus counts only while its value is above `showTreshold`.
  BonusValue(double showTreshold, double valueMult, Callbacks callbacks)
      : ShowTreshold(showTreshold), ValueMult(valueMult), On(std::move(callbacks)) {}

  void Start() {
    Active = true;
    Value = 0;
  }

  [[nodiscard]] bool IsActive() const { return Active && Value > ShowTreshold; }

  void Update(double value) {
    if (!Active) {
      return;
    }
    const bool counted = IsActive();
    Value = value;
    if (!counted && IsActive()) {
      On.Start();
    }
    if (IsActive()) {
      On.Update(Value * ValueMult);
    }
  }

  void Succeed() { Finish(On.Succeed); }
  void Fail() { Finish(On.Fail); }

 private:
  void Finish(const std::function<void(double)>& report) {
    if (IsActive()) {
      report(Value * ValueMult);
    }
    Active = false;
    Value = 0;
  }

  bool Active = false;
  double Value = 0;
  double ShowTreshold;
  double ValueMult;
  Callbacks On;
};

}  // namespace core
