/*
 * Builds a run inside the real game, with the level, physics, server and lobby swapped for
 * puppets. Events go straight to the run, while menus and content stay those of the real game. The
 * helpers build on each other: Go calls Begin, which calls Prepare, and ToResults expects a run
 * already begun.
 */
#include "game/run/RunRig.h"

#include "game/app/Game.h"
#include "game/app/Logic.h"
#include "game/menu/Dispatch.h"

namespace run {
namespace {

constexpr int TicksUntilAiming = 181;

class PuppetConnection : public platform::HttpConnection {
 public:
  explicit PuppetConnection(PuppetServer& server) : Server(server) {}
  // The test may still hold the request, so its callbacks are dropped here, while path and form
  // stay readable.
  ~PuppetConnection() override { Open->Report = {}; }

  void Connect(std::string_view /*host*/, int /*port*/, Callbacks callbacks) override {
    // The request is shared with the server's list, so what Send writes later shows up there.
    Open = Server.Requests.emplace_back(std::make_shared<PuppetServer::Request>());
    Open->Report = std::move(callbacks);
  }
  void Disconnect() override {}
  void Send(std::string_view path, std::string_view form) override {
    Open->Path = path;
    Open->Form = form;
  }

 private:
  PuppetServer& Server;
  std::shared_ptr<PuppetServer::Request> Open = std::make_shared<PuppetServer::Request>();
};

// Values are matched by position, so the order must follow the fields of Services. The level fills
// two places, as session and as physics.
platform::Services WithPuppets(const platform::Services& real, RunRig& rig) {
  return {real.System,   real.Log,     real.Console,  real.Modules, real.Files,   real.Variables,  real.Texts,
          real.Textures, real.Layouts, real.Input,    real.Sounds,  rig.Level,    real.Camera,     rig.Level,
          real.Garage,   rig.Server,   real.Facebook, rig.Lobby,    real.Android, real.EntryPoints};
}

menu::Context OnHost(const menu::Context& real, const platform::Services& host) {
  return {host,        real.GameThread, real.PhysicsThread, real.PostPhysicsThread, real.Keys,  real.Audio,
          real.Random, real.Content,    real.Menus,         real.Navigator,         real.Shared};
}

}  // namespace

platform::FunctionId PuppetServer::IdOf(std::string_view name) const {
  return static_cast<platform::FunctionId>(std::hash<std::string_view>()(name));
}

std::unique_ptr<platform::HttpConnection> PuppetServer::CreateHttpConnection() {
  return std::make_unique<PuppetConnection>(*this);
}

// The puppets are declared before RiggedHost, and that before RiggedGame and Events, so each
// exists before something refers to it.
RunRig::RunRig(std::string_view stunt, playtest::Options options)
    : GameFixture(std::move(options)),
      RiggedHost(WithPuppets(Services(), *this)),
      RiggedGame(OnHost(Context(), RiggedHost)),
      Events(RiggedGame, Facebook()) {
  ToTitle();
  content::GameMode& mode = Content().Hurlbolt;
  const content::StuntPlace place = Content().FindStunt(stunt).value();
  Content().ActiveGameMode = &mode;
  mode.ActiveChapter = place.Chapter;
  place.Chapter->ActiveRace = place.Stunt;
  // Sends the mode's request for a HUD to this rig's run.
  mode.CreateHUD = [this] { Events.CreateHUD(); };
  Level.Name = stunt;
  if (!Content().SetUpRun(content::RunStarter::CharacterSelect)) {
    throw playtest::Failure("a run of the stunt", "none");
  }
}

// The menus belong to the real game, which outlives this class's members. They are destroyed here,
// while the run they may refer to still exists.
RunRig::~RunRig() {
  Context().Menus.Clear();
  Context().Menus.DestroyRetired();
}

online::FacebookManager& RunRig::Facebook() const { return *Game().Logic().FBManager; }

void RunRig::Prepare() {
  // Clears the previous run's menus, so Go can be called repeatedly on one rig.
  Context().Menus.Clear();
  Events.PrepareGame();
}

void RunRig::Begin() {
  Prepare();
  Events.Open(menu::ScreenId::HUD_Hurlbolt);
  Events.HUD_AddCar(Car, true);
}

void RunRig::Go() {
  Begin();
  Frames(TicksUntilAiming);
}

void RunRig::ToResults() {
  Events.HUD_StuntFinished(Car);
  // The key skips the rest of the finished panel, which would otherwise give way to the results by
  // itself.
  Press("RVK_RETURN");
}

}  // namespace run
