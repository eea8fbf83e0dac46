/*
 * Sends a finished run's score and statistics over two separate connections. Send notes what may
 * change later, and the handlers set up for each client do the rest once a connection opens or
 * fails. The score's outcome is kept here, in Unanswered and the client's Results, and then
 * announced to the active screen, so a screen made later can still read it. The statistics report
 * to no screen and do not affect Waiting.
 */
#include "game/run/results/RunUploads.h"

#include "game/content/Content.h"
#include "game/menu/Dispatch.h"
#include "game/online/facebook/FacebookManager.h"
#include "game/run/RunContext.h"
#include "game/run/scoring/Breakdown.h"
#include "platform/LevelSession.h"
#include "platform/System.h"

namespace run {
namespace {

/// Longer than any request lasts.
constexpr double KeepAliveSeconds = 30;

}  // namespace

RunUploads::RunUploads(RunContext& run, std::shared_ptr<const Player> player)
    : Run(run), Driver(std::move(player)), HighscoreClient(run.Game.Host), StatsClient(run.Game.Host) {}

void RunUploads::Send() {
  // The level, the player and the choices are noted now: by the time a connection opens the player may have
  // moved on to another level, car or driver.
  content::Content& content = Run.Game.Content;
  const std::string script = Run.Game.Host.Session.ScriptName();
  const std::optional<int> userId = UserID();

  // Cleared first so that an earlier reply is not taken for the answer to this upload.
  HighscoreClient.Results.reset();
  if (userId) {
    SendScore(script, *userId);
  }
  SendStatistics({.Script = script,
                  .UserID = userId.value_or(0),
                  .SelectedCarType = content.ActiveGameMode->GetSelectedCar()->Name,
                  .SelectedCarPaint = content.ActiveGameMode->GetSelectedSkin(),
                  .SelectedCharacter = content.SelectedCharacter->RealName,
                  .SelectedCharacterSkin = content.SelectedCharacter->Skin,
                  .DeviceName = std::string(platform::DeviceName(Run.Game.Host.System.Platform()))});
  // The handlers hold a bare this, so the empty callback exists just to own a shared pointer until
  // the requests are over. shared_from_this requires the object to be held by a shared_ptr
  // already.
  Run.Lifetime.After(Run.Game.GameThread, KeepAliveSeconds, [keptAlive = shared_from_this()] {});
}

void RunUploads::SendScore(const std::string& script, int userId) {
  HighscoreClient.Connected = [this, script, userId] {
    Run.Game.Log("Score sending... for UserID: ");
    Run.Game.Log(std::to_string(userId));
    online::ScoreUpload upload{.Script = script, .Score = Driver->Score, .UserID = userId};
    // Without a friends table the upload goes out with an empty list of friends.
    if (Run.FBManager.UserFriendsTable) {
      for (const auto& [id, user] : *Run.FBManager.UserFriendsTable) {
        upload.Friends.push_back(user.id);
      }
    }
    HighscoreClient.Send(online::AddScorePath, online::ScoreForm(upload));
  };
  HighscoreClient.NotConnected = [this] {
    Unanswered = false;
    if (menu::MenuScreen* screen = Run.Game.Menus.ActiveMenu()) {
      screen->OnConnectFailed();
    }
  };
  HighscoreClient.SetFunction("OnReceiveResults", [this](const core::TableValue& reply) {
    Run.Game.Log("OnReceiveResults");
    Unanswered = false;
    // The results are stored before the screen is told, because the results screen looks them up
    // in its handler and ignores the call if there are none.
    HighscoreClient.Results = online::ReadScoreLists(reply);
    if (menu::MenuScreen* screen = Run.Game.Menus.ActiveMenu()) {
      screen->OnReceiveResults();
    }
  });
  // Set before Connect, so that a failure reported during that call is not overwritten and Waiting
  // does not stay true.
  Unanswered = true;
  HighscoreClient.Connect();
}

void RunUploads::SendStatistics(online::RunStatistics statistics) {
  // The sums wait for the connection, since the bonus for bowling pins is recorded a frame after the finish.
  StatsClient.Connected = [this, statistics = std::move(statistics)]() mutable {
    statistics.ScriptPlayingTime = PlayingTime;
    const Breakdown sums(*Driver);
    statistics.BoneScore = sums.AllBones;
    statistics.CoinScore = sums.CoinPoints();
    statistics.YellowCoinCount = sums.Yellow.Count;
    statistics.OrangeCoinCount = sums.Orange.Count;
    statistics.RedCoinCount = sums.Red.Count;
    statistics.BonusItemScore = sums.Bonus;
    StatsClient.Send(online::AddStatsPath, online::StatisticsForm(statistics));
  };
  StatsClient.Connect();
}

std::optional<int> RunUploads::UserID() const {
  const online::FacebookUser& user = Run.FBManager.UserinfoTable;
  // A valid login with an id from the highscore server comes first, then the id kept with the
  // scores. If that is missing too, Send skips the score and the statistics carry 0.
  if (Run.FBManager.IsLoginValid() && !user.id.empty() && user.HighscoresID) {
    return user.HighscoresID;
  }
  return Run.Game.Content.Scores.UserID;
}

}  // namespace run
