#pragma once

#include "game/core/SavegameRecord.h"

namespace content {

/// The coin wallet. The balance never falls below 0 and never overflows.
class TapJoyLib final : public core::SavegameRecord {
 public:
  /// What the two one-time rewards pay.
  static constexpr int RateAmount = 500;
  static constexpr int LikeAmount = 500;

  [[nodiscard]] int GetCoinCount() const { return CoinCount; }
  void SetCoinCount(int coinCount);
  void AddCoinCount(int amount);
  /// Takes `amount` coins if the balance covers it; otherwise, or for a negative one, changes nothing.
  [[nodiscard]] bool BuyProduct(int amount);

  void Read(platform::TypedReader& file) override;
  void Write(platform::TypedWriter& file) const override;

  /// Whether each reward has been paid.
  bool IsRated = false;
  bool IsLiked = false;

 private:
  int CoinCount = 0;
};

}  // namespace content
