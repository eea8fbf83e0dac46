/*
 * Brings the game to a given screen for a test, through console commands, key presses and waits
 * for named screens. Starting a stunt builds on loading it, and both loading and showing leave the
 * splash first. Destruction quits the game and reports each missing asset as a failure.
 */
#include "support/GameFixture.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace support {
namespace {

constexpr double FadeSeconds = 1;
constexpr double CountdownSeconds = 3.1;

}  // namespace

GameFixture::~GameFixture() {
  Quit();
  for (const auto& asset : MissingAssets()) {
    ADD_FAILURE() << "missing " << asset;
  }
}

void GameFixture::ToTitle() { Until("IntroMenu"); }

void GameFixture::Show(std::string_view screen) {
  if (Screen() == "IntroCompanies") {
    ToTitle();
  }
  Open(screen);
  Wait(FadeSeconds);
}

void GameFixture::LoadStunt(std::string_view stunt) {
  if (Screen() == "IntroCompanies") {
    ToTitle();
  }
  Console(fmt::format("StartStunt(\"{}\")", stunt));
  Until("HUD_CutsceneBars");
}

void GameFixture::StartStunt(std::string_view stunt) {
  LoadStunt(stunt);
  Press("RVK_RETURN");
  Until("HUD_Hurlbolt");
  Wait(CountdownSeconds);
}

}  // namespace support
