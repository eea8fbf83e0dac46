#pragma once

#include <string>
#include <utility>

#include "platform/System.h"

namespace host {

/// Lays an Android device's storage out in the folder of the player's files.
class AndroidStorage : public platform::AndroidBridge {
 public:
  explicit AndroidStorage(std::string playerFolder) : Folder(std::move(playerFolder)) {}

  std::string InternalStoragePath() const override { return Folder; }
  std::string ExternalStoragePath() const override { return Folder + "/"; }
  std::string ExpansionPackagePath() const override { return "hurlbolt.obb"; }

 private:
  std::string Folder;
};

}  // namespace host
