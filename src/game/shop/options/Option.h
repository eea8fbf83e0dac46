#pragma once

#include <span>
#include <string_view>

#include "platform/Layouts.h"

namespace menu {
class ItemList;
}

namespace shop {

/// One value of a setting: the key of what the player reads, and the text that the variable gets.
struct Choice {
  std::string_view Key;
  std::string_view Value;
};

/// A row of the game or the video options.
struct Option {
  std::string_view NameKey;
  std::string_view Variable;
  std::span<const Choice> Choices;
};

constexpr Choice OnOff[] = {{"value_Off", "0"}, {"value_On", "1"}};

/// Between the left edge of their panel and the rows.
constexpr double OptionIndent = 10;

void AddOptionRow(menu::ItemList& list, const platform::Item& panel, const Option& option);

}  // namespace shop
