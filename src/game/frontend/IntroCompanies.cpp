/*
 * Plays the opening pictures as one timed sequence and then loads the game. The constructor
 * prepares every picture unseen and spawns Play, a coroutine that runs from top to bottom with a
 * sleep between steps. Skip works by resuming that same thread early, and only while Skippable is
 * set. Threads and delayed sounds belong to Lifetime, so they stop with it.
 */
#include "game/frontend/IntroCompanies.h"

#include "game/core/Audio.h"
#include "game/core/LayoutConstants.h"
#include "game/core/Palette.h"
#include "game/menu/Navigator.h"

namespace frontend {
namespace {

struct CollagePiece {
  std::string_view Image;
  platform::Point Anchor;
  platform::Point ParentAnchor;
  /// The piece flies in from where its anchors, multiplied by this, put it.
  platform::Point Start;
};

// The order here is the order in which the pieces fly in. The constructor fills CollagePlaatjes in
// the same order, and MoveImage uses one index for both.
constexpr CollagePiece Collage[] = {
    {"07.RVT", {0, 0}, {0, 0.5}, {-2, -2}},  {"02.RVT", {1, 1}, {0, 0.5}, {2, 2}},
    {"01.RVT", {0, 0}, {0, 0}, {1, -2}},     {"05.RVT", {1, 0}, {1, 0}, {2, -2}},
    {"04.RVT", {1, 1}, {1, 1}, {2, 2}},      {"06.RVT", {0.5, 0.5}, {0.5, 0.75}, {3, 3}},
    {"03.RVT", {0.4, 0}, {0.5, 0}, {2, 2}},  {"11.RVT", {0, 1}, {0.15, 1}, {-2, -2}},
    {"12.RVT", {0.4, 1}, {0.5, 1}, {2, -2}}, {"09.RVT", {1, 0.5}, {1, 0.5}, {2, 1}},
    {"10.RVT", {0, 1}, {0, 1}, {-2, 2}},     {"08.RVT", {0, 0}, {0.05, 0.3}, {-2, -2}},
};

constexpr platform::Point Middle{core::Center, core::Center};

void Fade(const platform::Item& item, double rate, platform::Color color) {
  item->SetFadeRate(rate);
  item->FadeTo(color);
}

}  // namespace

IntroCompanies::IntroCompanies(menu::Context& game)
    : MenuScreen(game, menu::ScreenId::IntroCompanies, "IntroCompanies"), Image(Menu->Child("Image")) {
  Menu->Child("Background")->SetColor(core::Black);
  Image->SetColor(core::Invisible);

  const auto addPicture = [this](std::string_view image) {
    platform::Item picture = Menu->Add("Elements\\SplashScreen.rvMenu");
    picture->SetImage(Game.Host.Textures.Load(image));
    picture->SetColor(core::Invisible);
    return picture;
  };
  for (const CollagePiece& piece : Collage) {
    CollagePlaatjes.push_back(addPicture(piece.Image));
  }
  MakerLogo = addPicture("LogoQx.RVT");

  // Spawn does not take the first step itself as Run does, so Play starts after the constructor's
  // work is done. The thread is kept for Skip to resume.
  Sequence = Lifetime.Spawn(Game.GameThread, [this] { return Play(); });
}

core::Task IntroCompanies::Play() {
  core::Scheduler& clock = Game.GameThread;
  co_await clock.Sleep(0.3);

  CreateSound(0.2, "Audio\\Chipwell.wav");
  Image->SetImage(Game.Host.Textures.Load("Intro_voltra.RVT"));
  Fade(Image, 2, core::White);
  // The flag is up only around sleeps that may be cut short. Skipping this one goes straight on to
  // the fade-out.
  Skippable = true;
  co_await clock.Sleep(5);
  Skippable = false;
  Image->FadeTo(core::Invisible);
  co_await clock.Sleep(1);

  CreateSound(0.05, "Audio\\IntroQuadrix.wav");
  for (std::size_t index = 0; index < CollagePlaatjes.size(); ++index) {
    MoveImage(index);
    co_await clock.Sleep(WaitTimer());
  }

  MakerLogo->MoveTo({.Anchor = Middle, .ParentAnchor = Middle}, core::AtOnce);
  Fade(MakerLogo, 5, core::White);
  // This window spans two sleeps, and a skip ends only the one in progress: the first leads to the
  // collage fading, the second to the line that closes the window.
  Skippable = true;
  co_await clock.Sleep(1);

  CreateSound(0.05, "Audio\\IntroQuadrixB.wav");
  for (const platform::Item& picture : CollagePlaatjes) {
    Fade(picture, 1, core::Black);
  }
  co_await clock.Sleep(2);
  Skippable = false;
  co_await clock.Sleep(1);

  Fade(MakerLogo, 2, core::Black);
  co_await clock.Sleep(1);
  Game.Navigator.LoadGame();
}

void IntroCompanies::Skip() {
  if (Skippable) {
    // Play continues right after the sleep it is in, so the steps that follow still run and
    // nothing is left half done on the screen.
    Game.GameThread.Resume(Sequence);
  } else {
    Wait = false;
  }
}

void IntroCompanies::MoveImage(std::size_t index) {
  const CollagePiece& piece = Collage[index];
  // The piece 07.RVT has the parent anchor (0, 0.5) and the factors (-2, -2), so it starts at (0,
  // -1), a full parent height above the top. A coordinate of 0 stays 0 whatever its factor.
  const auto far = [&](platform::Point anchor) {
    return platform::Point{anchor.X * piece.Start.X, anchor.Y * piece.Start.Y};
  };
  const platform::Item& picture = CollagePlaatjes[index];
  picture->SetColor(core::White);
  // The jump has to come before the glide, which sets out from wherever the picture then is.
  picture->MoveTo({.Anchor = far(piece.Anchor), .ParentAnchor = far(piece.ParentAnchor)}, core::AtOnce);
  picture->MoveTo({.Anchor = piece.Anchor, .ParentAnchor = piece.ParentAnchor}, {11, core::Sine});
}

void IntroCompanies::CreateSound(double delay, const std::string& fileName) {
  // The name is captured by copy, because the caller's string may be gone when the delay is over.
  Lifetime.After(Game.GameThread, delay,
                 [this, fileName] { Game.Host.Sounds.Create(fileName, false, core::PlayOnce); });
}

}  // namespace frontend
