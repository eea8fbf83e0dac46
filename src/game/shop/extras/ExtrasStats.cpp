/*
 * Counts up the favourites once, in the constructor, and shows them as rows that glide to their
 * scroll position. Scroll moves only the target; Update draws the shown position towards it and
 * places the rows again. Both positions live in the shared state rather than in the screen.
 */
#include "game/shop/extras/ExtrasStats.h"

#include <algorithm>

#include "game/content/Content.h"
#include "game/core/Arithmetic.h"
#include "game/menu/SharedState.h"
#include "game/menu/widgets/MenuLabel.h"

namespace shop {
namespace {

constexpr double RowStep = 21;
constexpr double VisibleHeight = 610;
constexpr double ScrollStep = 10;
constexpr double ScrollRate = 5;

/// The title with the highest count above 0; between equals, the one that was entered first.
struct Favourite {
  void Enter(std::string_view title, double count) {
    // A count of 0 never beats the initial 0, so "none" stays until something was played. Of 3, 5
    // and 5 the first 5 wins.
    if (count > Count) {
      Title = title;
      Count = count;
    }
  }

  std::string_view Title = "none";
  double Count = 0;
};

std::string_view GetFavLevel(const content::Content& content) {
  Favourite favourite;
  for (const content::GameMode* mode : content.GameModes) {
    // An empty slot among the modes is passed over.
    if (!mode) {
      continue;
    }
    for (const content::Chapter* chapter : mode->Chapters) {
      for (const content::Mission* stunt : chapter->Races) {
        // Lost runs count as well: 3 wins and 4 losses enter as 7.
        favourite.Enter(stunt->Title, static_cast<double>(stunt->WinCount) + stunt->LoseCount);
      }
    }
  }
  return favourite.Title;
}

std::string_view GetFavCharacter(const content::Content& content) {
  Favourite favourite;
  for (const content::Character* driver : content.Characters) {
    favourite.Enter(driver->Title, driver->PlayCount);
  }
  return favourite.Title;
}

std::string_view GetFavCar(const content::Content& content) {
  Favourite favourite;
  for (const content::CarClass* carClass : content.CarClasses) {
    for (const content::Car* car : carClass->Cars) {
      favourite.Enter(car->Title, car->DriveCount);
    }
  }
  return favourite.Title;
}

}  // namespace

ExtrasStats::ExtrasStats(menu::Context& game) : SideScreen(game, menu::ScreenId::ExtrasStats, "ExtrasStats") {
  const auto addRow = [this](std::string_view name, std::string_view value) {
    Items.Add<menu::MenuLabel2>("", Main->Child("Items"), "Elements/Stats_Template.rvMenu", name, value);
  };
  addRow("stats_favourite_level", GetFavLevel(Game.Content));
  addRow("stats_favourite_character", GetFavCharacter(Game.Content));
  addRow("stats_favourite_car", GetFavCar(Game.Content));
  FormatRows();
}

void ExtrasStats::Scroll(int direction) {
  // Three rows take 63 of the 610, so both limits are 0 and the list stays put. Thirty rows would
  // take 630 and could scroll up by 20.
  const double lowest = std::min(0.0, VisibleHeight - RowStep * Items.Count());
  double& target = Game.Shared.Extras.ExtrasStatsPosY_user;
  target = std::clamp(target + direction * ScrollStep, lowest, 0.0);
}

void ExtrasStats::Update(double elapsedTime) {
  menu::ExtrasSelection& extras = Game.Shared.Extras;
  // A frame of 0.02 seconds covers a tenth of the distance that is left, so the list slows down as
  // it arrives.
  extras.ExtrasStatsPosY =
      core::Lerp(extras.ExtrasStatsPosY, extras.ExtrasStatsPosY_user, ScrollRate * elapsedTime);
  FormatRows();
}

void ExtrasStats::FormatRows() { Items.Format(0, Game.Shared.Extras.ExtrasStatsPosY, 0, RowStep); }

}  // namespace shop
