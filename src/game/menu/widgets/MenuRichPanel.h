#pragma once

#include <string_view>
#include <utility>

#include "platform/Layouts.h"

namespace menu {

/// Writes lines of text into a panel, each where the one before left off.
class MenuRichPanel {
 public:
  /// How far the write position moves after a line: a share of the line's size plus a length.
  struct Advance {
    platform::Point Share;
    platform::Point Length;
  };

  explicit MenuRichPanel(platform::Item panel) : Panel(std::move(panel)) {}

  /// Empties the panel and keeps the write position.
  void Clear() { Panel->Clear(); }
  /// Shows `text` untranslated, `offset` away from the write position, and gives the new item.
  platform::Item AddTextLine(std::string_view text, std::string_view templateFile, const Advance& advance,
                             platform::Point offset = {});

 private:
  platform::Item Panel;
  platform::Point Pen;
};

}  // namespace menu
