#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/content/Content.h"
#include "game/core/Random.h"
#include "platform/SteamBridge.h"
#include "platform/System.h"
#include "support/SystemFixture.h"

namespace content {

/// Keeps the message boxes that the player would have seen.
struct RecordingSystem : platform::System {
  platform::Device Platform() const override { return platform::Device::Win32; }
  int PerformanceIndex() const override { return 0; }
  std::size_t MemoryInUse() const override { return 0; }
  void OpenWindow(std::string_view, platform::Size) override {}
  platform::Size Resolution() const override { return {}; }
  bool IsWindowed() const override { return true; }
  std::vector<std::string> VideoModes() const override { return {}; }
  bool RunFrame() override { return false; }
  void Quit() override {}
  void ShowMessageBox(std::string_view, std::string_view text) override { Messages.emplace_back(text); }
  void OpenWebPage(std::string_view) override {}
  void ShowKeyboard() override {}
  void HideKeyboard() override {}
  void LoadHudFunctions() override {}
  void LoadOptions() override {}

  std::vector<std::string> Messages;
};

struct BlankTextures : platform::Textures {
  platform::Texture Load(std::string_view) override { return std::make_shared<platform::Picture>(); }
  void LoadFonts(std::string_view) override {}
};

/// Stands where the Facebook manager's best friends go.
struct FriendBlock : core::SavegameRecord {
  void Read(platform::TypedReader& file) override { Id = file.ReadString(); }
  void Write(platform::TypedWriter& file) const override { file.WriteString(Id); }

  std::string Id;
};

/// The game's content on the real texts and player's files.
class ContentFixture : public testing::Test {
 protected:
  ContentFixture() { Restart(); }

  /// Ends the program without saving and starts it again.
  void Restart() {
    Friend = {};
    System.Messages.clear();
    Game = std::make_unique<Content>(
        HostServices{System, Host.Log, Host.Files, Host.Variables, Host.Texts, Textures, Steam, Host.Entries},
        Random, Friend);
    Game->ReadGameSettings();
  }

  Mission& Select(std::string_view name) {
    const StuntPlace place = Game->FindStunt(name).value();
    Game->ActiveGameMode = &Game->Hurlbolt;
    Game->Hurlbolt.ActiveChapter = place.Chapter;
    place.Chapter->ActiveRace = place.Stunt;
    return *place.Stunt;
  }

  /// Finishes a run as the game does: tested at the finish, then counted on the results screen.
  bool Play(std::string_view name, double score) {
    Select(name);
    Game->ActiveGameMode_Win(0, score, true);
    return Game->ActiveGameMode_Win(0, score, false);
  }

  ShopPackage& Package(const std::string& name) { return *Game->FindPackage("STUNT_" + name); }

  support::SystemFixture Host;
  RecordingSystem System;
  BlankTextures Textures;
  platform::SteamBridge Steam;
  core::Random Random{1};
  FriendBlock Friend;
  std::unique_ptr<Content> Game;
};

}  // namespace content
