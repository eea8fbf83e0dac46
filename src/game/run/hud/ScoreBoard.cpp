#include "game/run/hud/ScoreBoard.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "game/core/Arithmetic.h"
#include "game/run/Effects.h"
#include "game/run/Player.h"
#include "game/run/RunContext.h"
#include "game/run/scoring/ScoreTypes.h"
#include "platform/LevelSession.h"

namespace run {
namespace {

constexpr PopupStyle BonePopup{"hud\\elements\\screenmessage.rvMenu", 2.0};

/// Where a popup may stand, in its own widths and heights from the driver, the best first.
constexpr platform::Point PopupSlots[] = {{0, 0},   {0, -1}, {0, 1},   {1, 0},  {-1, 0}, {1, -1},
                                          {-1, -1}, {0, -2}, {1, 1},   {-1, 1}, {0, 2},  {1, 2},
                                          {-1, 2},  {1, -2}, {-1, -2}, {0, 3}};
/// A popup starts at least this far from the top edge, so that there is time to read it.
constexpr double Headroom = 160;

}  // namespace

ScoreBoard::ScoreBoard(RunContext& run, platform::Item hud) : Run(run), Menu(std::move(hud)) {
  ScoreBoard::ShowScore(0);
}

void ScoreBoard::Update(double elapsedTime) {
  for (ScreenMessage& message : ScreenMessages) {
    message.Update(elapsedTime);
  }
  std::erase_if(ScreenMessages, [](const ScreenMessage& message) { return !message.Visible(); });
}

void ScoreBoard::ShowScore(double score) { Menu->Child("StuntScore")->SetText(PointsText(score)); }

void ScoreBoard::ShowGoal(int goalIndex, double goalScore) {
  const auto show = [&](const std::string& name, const std::string& text) {
    Menu->Child(name)->SetText(text);
    const platform::Item flash = Menu->Child(name + "Flash");
    flash->SetText(text);
    Flash(flash, 1, core::White10);
  };
  show("GoalLabel", Run.Game.Translate(fmt::format("HUD_Goal{}", goalIndex - 1)));
  show("GoalText", PointsText(goalScore));
}

void ScoreBoard::ShowPopup(const PopupStyle& style, std::string_view text) {
  ScreenMessage message(Menu, style, text, ++Run.UID);
  message.Place(FreePlace(message.TextSize()));
  ScreenMessages.push_back(message);
}

void ScoreBoard::ShowBonePopup(std::string_view group, std::string_view text) {
  int& id = BoneMessage[std::string(group)];
  const auto live = std::find_if(ScreenMessages.begin(), ScreenMessages.end(),
                                 [&](const ScreenMessage& message) { return message.ID == id; });
  if (live != ScreenMessages.end()) {
    live->UpdateText(text);
    return;
  }
  ShowPopup(BonePopup, text);
  id = ScreenMessages.back().ID;
}

platform::Point ScoreBoard::FreePlace(platform::Size size) const {
  const platform::Size screen = Run.Game.VirtualSize();
  const platform::Point driver =
      Followed ? Run.Game.Host.Camera.Project(Followed->Position()) : platform::Point{};
  const auto onScreen = [&](platform::Point point) {
    return platform::Point{core::Clamp(point.X, size.Width / 2, screen.Width - size.Width / 2),
                           core::Clamp(point.Y, Headroom, screen.Height)};
  };
  const platform::Point start = onScreen(driver);

  // All popups rise at one speed, so those that start apart stay apart.
  for (const platform::Point& slot : PopupSlots) {
    const platform::Point place = onScreen({start.X + slot.X * size.Width, start.Y + slot.Y * size.Height});
    const auto inTheWay = [&](const ScreenMessage& other) {
      return 2 * std::abs(other.Position().X - place.X) + 1 < other.TextSize().Width + size.Width &&
             2 * std::abs(other.Position().Y - place.Y) + 1 < other.TextSize().Height + size.Height;
    };
    if (std::none_of(ScreenMessages.begin(), ScreenMessages.end(), inTheWay)) {
      return place;
    }
  }
  return start;
}

}  // namespace run
