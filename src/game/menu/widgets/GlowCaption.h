#pragma once

#include <string_view>

#include "game/menu/Context.h"
#include "platform/Layouts.h"

namespace menu {

/// The caption "Name" of a widget and its glowing copy "Name2".
class GlowCaption {
 public:
  /// Shows the translation of `key` in both.
  void SetText(std::string_view key);

  const platform::Item NameItem;
  const platform::Item NameItem2;

 protected:
  /// `glow` is the colour that the copy starts with.
  GlowCaption(const Context& game, const platform::Item& item, std::string_view name, platform::Color glow);

 private:
  const Context& Translator;
};

}  // namespace menu
