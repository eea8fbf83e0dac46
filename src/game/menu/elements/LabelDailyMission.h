#pragma once

#include "game/menu/elements/Label.h"

namespace menu::MenuElements {

/// The main menu's daily-missions button: a label with a progress line.
class LabelDailyMission : public Label {
 public:
  LabelDailyMission(Context& game, NewItemList& list, std::string_view templateFile, std::string_view name,
                    bool glow = false);

  void SetDailyMissonProgressText();
};

/// A row of the daily missions screen. Its tick shows while it is selected.
class LabelDailyMissionItem : public Element {
 public:
  LabelDailyMissionItem(Context& game, NewItemList& list, std::string_view templateFile,
                        std::string_view name, std::string_view description);

  void Activate() override;
  void Deactivate() override;

  void PulseText();
  void PulseGlowItem();
  /// Shows the translation of `key` as both name and description.
  void SetText(std::string_view key);

 private:
  const platform::Item Glows[2];
  const platform::Item CheckImage = Item->Child("CheckImage");
  const platform::Item ImageBackground = Item->Child("ImageBackground");
};

}  // namespace menu::MenuElements
