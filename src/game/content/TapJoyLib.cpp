/*
 * Keeps the coin balance in range and saves it with the two reward flags.
 */
#include "game/content/TapJoyLib.h"

#include <algorithm>

#include "game/content/Counter.h"

namespace content {

void TapJoyLib::SetCoinCount(int coinCount) { CoinCount = std::max(coinCount, 0); }

void TapJoyLib::AddCoinCount(int amount) { Raise(CoinCount, amount); }

bool TapJoyLib::BuyProduct(int amount) {
  // Without the first test, an amount of -50 would turn a balance of 100 into 150.
  if (amount < 0 || amount > CoinCount) {
    return false;
  }
  CoinCount -= amount;
  return true;
}

void TapJoyLib::Read(platform::TypedReader& file) {
  // SetCoinCount turns a negative saved balance into 0. The reads must keep the order of Write.
  SetCoinCount(file.ReadInt());
  IsLiked = file.ReadBool();
  IsRated = file.ReadBool();
}

void TapJoyLib::Write(platform::TypedWriter& file) const {
  file.WriteInt(CoinCount);
  file.WriteBool(IsLiked);
  file.WriteBool(IsRated);
}

}  // namespace content
