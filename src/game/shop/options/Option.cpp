/*
 * Turns the description of a setting into a row of a list, for the game and the video options
 * alike.
 */
#include "game/shop/options/Option.h"

#include "game/menu/editors/MenuTextItem.h"
#include "game/menu/lists/ItemList.h"

namespace shop {

void AddOptionRow(menu::ItemList& list, const platform::Item& panel, const Option& option) {
  std::vector<std::string> keys;
  std::vector<std::string> values;
  for (const Choice& choice : option.Choices) {
    // Copies, index for index, so the choices may go once the row is made.
    keys.emplace_back(choice.Key);
    values.emplace_back(choice.Value);
  }
  list.Add<menu::MenuTextItem_Var>("", panel, "Elements/VideoOption_Template.rvMenu", option.NameKey,
                                   std::move(keys), std::move(values), option.Variable);
}

}  // namespace shop
