/*
 * Turns an anchored placement into a plain rectangle, registers it as the touch button of one key
 * and logs the numbers on the way.
 */
#include "game/core/ScreenButton.h"

#include <fmt/core.h>

#include "game/core/Text.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace core {

void SetScreenButtonMenu(const platform::Services& host, const platform::Item& panel,
                         std::string_view keyName, const platform::Placement& placement,
                         platform::Size size) {
  const platform::Point position = panel->Position();
  const platform::Size box = panel->GetSize();
  host.Log.Print(
      fmt::format("PanelPosX = {} PanelPosY = {}", NumberText(position.X), NumberText(position.Y)));
  host.Log.Print(
      fmt::format("PanelWidth = {} PanelHeight = {}", NumberText(box.Width), NumberText(box.Height)));

  const auto& [offset, anchor, parentAnchor] = placement;
  // The button's anchor point is laid on the panel's parent anchor point and then shifted by the
  // offset. With offset 10, width 100, anchor 0.5, panel width 400 and parent anchor 1, left is 10
  // - 50 + 400 = 360.
  const double left = offset.X - size.Width * anchor.X + box.Width * parentAnchor.X;
  const double top = offset.Y - size.Height * anchor.Y + box.Height * parentAnchor.Y;
  host.Log.Print(fmt::format("x = {} y = {}", NumberText(left), NumberText(top)));
  host.Input.SetScreenButton(host.Input.CodeOf(keyName), {left, top, size.Width, size.Height});
  host.Log.Print("^2done");
}

}  // namespace core
