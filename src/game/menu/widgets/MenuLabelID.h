#pragma once

#include "game/menu/lists/ListItem.h"

namespace menu {

/// A widget with the caption "Name" and a copy of it, "Name_Highlight", that flashes.
class HighlightedLabel : public ListItem {
 public:
  HighlightedLabel(Context& game, const platform::Item& panel, std::string_view templateFile,
                   std::string_view name);

  /// Shows the translation of `key` in both.
  void SetText(std::string_view key);

  const platform::Item NameItem;
  const platform::Item NameHighlightItem;
};

/// The common text button. A freshly built screen does not show it as selected.
class MenuLabelID : public HighlightedLabel {
 public:
  MenuLabelID(Context& game, const platform::Item& panel, std::string_view templateFile,
              std::string_view name);

  void Activate(bool first) override;
  void Deactivate() override;

  void Enable();
  /// Greys the button or fades it away; `immediate` then takes the caption away at once.
  void Disable(bool makeInvisible = false, bool immediate = false);
  /// These two leave `Enabled` as it is.
  void Show();
  void Hide();
};

/// A button of the help screen: its face "HelpButton" lights up and goes dark again.
class MenuLabelID_Helpmenu : public HighlightedLabel {
 public:
  using HighlightedLabel::HighlightedLabel;

  void Activate(bool first) override;
  void Deactivate() override;

 private:
  const platform::Item HelpButton = Item->Child("HelpButton");
};

/// The row of the steering choice, which flips each time the row is selected.
class MenuSwitch : public MenuLabelID {
 public:
  MenuSwitch(Context& game, const platform::Item& panel, std::string_view templateFile,
             std::string_view name);

  void Activate(bool first) override;

 private:
  /// Gives the copy of the choice that flashes.
  platform::Item ShowChoice();
};

}  // namespace menu
