/*
 * Lists the speedometer units and multicore physics as rows that each edit one variable.
 */
#include "game/shop/options/GameOptions.h"

#include "game/shop/options/Option.h"

namespace shop {
namespace {

constexpr Choice SpeedoUnits[] = {{"menu_metric_units", "metric"}, {"menu_imperial_units", "imperial"}};

// The constructor makes a row of each entry, in this order, so a further setting needs no more
// than a line here.
constexpr Option Options[] = {
    {"menu_speedo_units", "UnitSystem", SpeedoUnits},
    {"menu_mulicore_physics", "MulticorePhysics", OnOff},
};

constexpr double RowStep = 30;

}  // namespace

GameOptions::GameOptions(menu::Context& game) : SideScreen(game, menu::ScreenId::GameOptions, "GameOptions") {
  for (const Option& option : Options) {
    AddOptionRow(Items, Main->Child("Items"), option);
  }
  Items.Format(OptionIndent, 0, 0, RowStep);
}

}  // namespace shop
