#pragma once

#include <optional>
#include <string>

#include "game/menu/editors/ValueEditor.h"

namespace menu {

/// A bar that shows a configuration variable and changes it by steps or by a drag.
class MenuSlider : public ValueEditor {
 public:
  struct Range {
    double MinValue = 0;
    double MaxValue = 1;
    double StepValue = 0.1;
  };

  MenuSlider(Context& game, const platform::Item& panel, std::string_view templateFile, std::string_view name,
             std::string_view var, Range range);

  void Activate(bool first) override;
  void Deactivate() override;
  void Left() override { Step(-1); }
  void Right() override { Step(1); }

  /// Positions are relative to the slider's item. The edges of the area count as outside.
  [[nodiscard]] bool InsideClickArea(platform::Point position) const;
  /// A press inside the area starts a drag.
  void MouseClick(platform::Point position);
  /// Ends the drag, also when the pointer has only slipped off the slider: a drag left running would be
  /// taken up by the next press anywhere on the slider, its caption too, and set the value from there.
  void MouseRelease() { StartX.reset(); }
  /// Follows the pointer while a drag lasts.
  void Update();
  /// Draws the bar from the variable.
  void UpdateSlider();

 private:
  void Step(int direction);
  void SetValue(double value);

  const std::string Var;
  const Range Values;
  const platform::Item SliderItem = Item->Child("Slider");
  const platform::Size FullBar = SliderItem->GetSize();
  /// Where on the screen the bar starts, while a drag lasts.
  std::optional<double> StartX;
  /// Where along the bar the last drag update was; a drag writes only when the pointer is elsewhere.
  std::optional<double> PrevX;
};

}  // namespace menu
