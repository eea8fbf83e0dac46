#include "game/menu/widgets/MenuImageHighlight.h"

#include "game/menu/Looks.h"

namespace menu {

MenuImageHighlight::MenuImageHighlight(Context& game, const platform::Item& panel,
                                       std::string_view templateFile, const platform::Texture& texture)
    : ListItem(game, panel, templateFile),
      Normal(Item->Child("Normal")),
      Highlight(Item->Child("Highlight")) {
  Normal->SetImage(texture);
  Highlight->SetImage(texture);
  Prime(Highlight, 5, core::Invisible);
}

void MenuImageHighlight::Flash() {
  if (Enabled) {
    menu::Flash(Highlight, core::Invisible);
  }
}

}  // namespace menu
