#include "game/menu/widgets/GlowCaption.h"

#include "game/menu/Looks.h"

namespace menu {

GlowCaption::GlowCaption(const Context& game, const platform::Item& item, std::string_view name,
                         platform::Color glow)
    : NameItem(item->Child("Name")), NameItem2(item->Child("Name2")), Translator(game) {
  SetText(name);
  Prime(NameItem, 10, core::White);
  Prime(NameItem2, 4, glow);
}

void GlowCaption::SetText(std::string_view key) {
  const std::string text = Translator.Translate(key);
  NameItem->SetText(text);
  NameItem2->SetText(text);
}

}  // namespace menu
