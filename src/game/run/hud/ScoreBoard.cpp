#include "game/run/hud/ScoreBoard.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/Arithmetic.h"
#include "game/run/Effects.h"
#include "game/run/Player.h"
#include "game/run/RunContext.h"
#include "game/run/scoring/ScoreTypes.h"
#include "platform/LevelSession.h"

namespace run {
namespace {

constexpr PopupStyle BonePopup{"hud\\elements\\screenmessage.rvMenu", 2.0};

/// Popups rise on both sides of a lane this wide, in which the driver and what he flies at stay in view.
constexpr double LaneWidth = 130;
/// A popup that would cover another steps aside on this grid, so many steps at most outwards, up or down.
constexpr platform::Point SideStep{24, 12};
constexpr int MaxSideSteps = 16;
/// A popup starts at least this far from the top edge, so that there is time to read it.
constexpr double Headroom = 130;
/// Popups keep out of the right edge, where they would rise across the score.
constexpr double ScoreColumn = 240;

/// So many popups of a yielding style make a crowd.
constexpr int CrowdCount = 3;
constexpr double SizeInCrowd = 0.68;

platform::Rect Around(platform::Point centre, platform::Size size) {
  return {centre.X - size.Width / 2, centre.Y - size.Height / 2, size.Width, size.Height};
}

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
  if (style.Yields && std::ranges::count_if(ScreenMessages, &ScreenMessage::Yields) >= CrowdCount) {
    message.Shrink(SizeInCrowd);
  }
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
  const auto onScreen = [&](platform::Point point) {
    return platform::Point{core::Clamp(point.X, size.Width / 2, screen.Width - ScoreColumn - size.Width / 2),
                           core::Clamp(point.Y, Headroom, screen.Height)};
  };
  const platform::Point driver =
      onScreen(Followed ? Run.Game.Host.Camera.Project(Followed->Position()) : platform::Point{});
  const double beside = (LaneWidth + size.Width) / 2;

  // All popups rise at one speed, so those that start apart stay apart.
  std::vector<platform::Rect> taken;
  for (const ScreenMessage& other : ScreenMessages) {
    const platform::Size otherSize = other.TextSize();
    taken.push_back(Around(other.Position(), {otherSize.Width + size.Width, otherSize.Height + size.Height}));
  }

  platform::Point best = onScreen({driver.X - beside, driver.Y});
  double bestDistance = std::numeric_limits<double>::infinity();
  for (int row = -MaxSideSteps; row <= MaxSideSteps; ++row) {
    for (int column = 0; column <= MaxSideSteps; ++column) {
      for (const int side : {-1, 1}) {
        const platform::Point wanted{driver.X + side * (beside + column * SideStep.X),
                                     driver.Y + row * SideStep.Y};
        const platform::Point place = onScreen(wanted);
        const double distance = std::hypot(place.X - driver.X, place.Y - driver.Y);
        const auto covers = [&](const platform::Rect& area) { return area.Contains(place); };
        if (place.X == wanted.X && distance < bestDistance &&
            std::none_of(taken.begin(), taken.end(), covers)) {
          best = place;
          bestDistance = distance;
        }
      }
    }
  }
  return best;
}

}  // namespace run
