/*
 * Builds the daily-missions button with its progress line, and the rows that show one mission
 * each. A row lays a glow copy over its name and another over its description. The list's calls to
 * Activate and Deactivate start and stop the pulse of both copies, and switch the tick and the box
 * behind it.
 */
#include "game/menu/elements/LabelDailyMission.h"

#include <fmt/core.h>

#include "game/menu/Looks.h"

namespace menu::MenuElements {
namespace {

constexpr int FinishedMissions = 2;
constexpr int TotalMissions = 5;

// Ticked and Unticked differ only in the last component, 1 against 0, so the tick is hidden by its
// colour and its item stays in place.
constexpr platform::Color Ticked{0.5F, 0.8F, 0, 1};
constexpr platform::Color Unticked{0.5F, 0.8F, 0, 0};
constexpr platform::Color SelectedBox{0.5F, 0.5F, 0.5F, 0.25F};
constexpr platform::Color UnselectedBox{0.25F, 0.25F, 0.25F, 0.5F};

}  // namespace

LabelDailyMission::LabelDailyMission(Context& game, NewItemList& list, std::string_view templateFile,
                                     std::string_view name, bool glow)
    : Label(game, list, templateFile, name, glow) {
  SetDailyMissonProgressText();
}

void LabelDailyMission::SetDailyMissonProgressText() {
  const std::string progress = Game.Translate("dailymission_progress");
  Item->Child("DailymissonProgress")
      ->SetText(fmt::format("{}/{} {}", FinishedMissions, TotalMissions, progress));
}

// Glows is const, so its captions are set in the initializer list. That works because the base
// class has already built Item, which Caption searches for the child.
LabelDailyMissionItem::LabelDailyMissionItem(Context& game, NewItemList& list, std::string_view templateFile,
                                             std::string_view name, std::string_view description)
    : Element(game, list, templateFile),
      Glows{Caption("NameGlow", name), Caption("DescriptionGlow", description)} {
  Prime(Item, 8, core::Halfblack);
  Caption("Name", name);
  Caption("Description", description);
  for (const platform::Item& glow : Glows) {
    glow->SetColor(core::Invisible);
  }
  CheckImage->SetColor(Unticked);
}

void LabelDailyMissionItem::Activate() {
  PulseText();
  // The box starts at white and settles on the selected grey, which makes the change of row
  // visible at once.
  Animate(ImageBackground, core::White, SelectedBox, {2, core::Sine});
  CheckImage->SetColor(Ticked);
}

void LabelDailyMissionItem::Deactivate() {
  ImageBackground->SetColor(UnselectedBox);
  CheckImage->SetColor(Unticked);
  for (const platform::Item& glow : Glows) {
    // This single fade takes the place of the loop that PulseText started; without it the glows
    // would go on pulsing on a row that is no longer selected.
    glow->AnimateColor(core::Invisible, {1, core::Sine});
  }
}

void LabelDailyMissionItem::PulseText() {
  for (const platform::Item& glow : Glows) {
    Animate(glow, core::Halfvisible, core::Invisible, core::Looping(1, core::Sine));
  }
}

void LabelDailyMissionItem::PulseGlowItem() { PulseGlow(Item->Child("Description"), 0.4F); }

void LabelDailyMissionItem::SetText(std::string_view key) {
  Caption("Name", key);
  Caption("Description", key);
}

}  // namespace menu::MenuElements
