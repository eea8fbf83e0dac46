#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/Palette.h"
#include "game/menu/Dispatch.h"
#include "game/menu/ListScreen.h"
#include "support/GameFixture.h"

namespace menu {

/// An empty screen to try widgets on, which notes the ids that it is asked to act on.
struct Stage : ListScreen {
  explicit Stage(Context& game) : ListScreen(game, ScreenId::ExtrasMenu, "Background") {}

  void Goto(std::string_view id) override { Actions.emplace_back(id); }

  std::vector<std::string> Actions;
};

struct StageTest : testing::Test {
  /// The colour that an item has once the fades have run out.
  testing::AssertionResult SettlesOn(const platform::Item& item, platform::Color wanted) {
    Play.Wait(1.5);
    const platform::Color found = item->GetColor();
    const float distance = std::abs(found.R - wanted.R) + std::abs(found.G - wanted.G) +
                           std::abs(found.B - wanted.B) + std::abs(found.A - wanted.A);
    return testing::AssertionResult(item && distance < 0.02F)
           << "found " << found.R << ' ' << found.G << ' ' << found.B << ' ' << found.A;
  }

  int Clicks() {
    Play.Frames(2);
    return Play.TimesPlayed("Clicked");
  }

  support::GameFixture Play;
  Context& Game = Play.Context();
  Stage& Screen = Game.Menus.Open<Stage>();
  const platform::Item Root = Screen.Menu;
};

}  // namespace menu
