#pragma once

#include <string>

#include "platform/Handle.h"

namespace platform {
class LayoutItem;
}

namespace content {

/// Plain white.
void StaticShopColor(const platform::Handle<platform::LayoutItem>& item);
/// Flashes for as long as the item lives.
void AnimatingShopColor(const platform::Handle<platform::LayoutItem>& item);

/// One line of the shop's details panel.
struct InfoLine {
  /// A translation key.
  std::string Text;
  /// To be called with the text item made for the line.
  void (*ColorFunc)(const platform::Handle<platform::LayoutItem>&) = StaticShopColor;
  std::string Template = "Elements\\Text24_Template.rvMenu";
  /// After the line, the write position moves on by these shares of its size plus these lengths.
  double SpacePercX = 0;
  double SpacePercY = 0;
  double SpaceX = 0;
  double SpaceY = 0;
};

}  // namespace content
