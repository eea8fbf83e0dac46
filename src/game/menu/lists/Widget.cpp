/*
 * Builds a template into a panel and keeps the resulting item, through which captions are found
 * and given translated text.
 */
#include "game/menu/lists/Widget.h"

namespace menu {

Widget::Widget(Context& game, const platform::Item& panel, std::string_view templateFile)
    : Panel(panel), Item(panel->Add(templateFile)), Game(game) {}

platform::Item Widget::Caption(std::string_view child, std::string_view key) const {
  platform::Item caption = Item->Child(child);
  caption->SetText(Game.Translate(key));
  return caption;
}

}  // namespace menu
