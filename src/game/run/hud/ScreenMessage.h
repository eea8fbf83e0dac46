#pragma once

#include <string_view>

#include "game/run/scoring/ScoreDisplay.h"
#include "platform/Layouts.h"

namespace run {

/// A score popup: a text that fades in, floats upwards, fades out and removes itself.
class ScreenMessage {
 public:
  ScreenMessage(const platform::Item& parent, const PopupStyle& style, std::string_view text, int id);

  void Update(double elapsedTime);
  void UpdateText(std::string_view text) { TextButton->SetText(text); }
  [[nodiscard]] bool Visible() const { return TimeDelay >= 0; }

  /// Fixes the text's box at that share of its size; the letters shrink to fit it.
  void Shrink(double share);

  /// Centres the popup on a point of its parent.
  void Place(platform::Point position) { Panel->SetPosition(position); }
  [[nodiscard]] platform::Point Position() const { return Panel->Position(); }
  [[nodiscard]] platform::Size TextSize() const { return TextButton->GetSize(); }

  int ID;
  /// As its style says.
  bool Yields;

 private:
  platform::Item Panel;
  platform::Item TextButton;
  /// The seconds left.
  double TimeDelay;
};

}  // namespace run
