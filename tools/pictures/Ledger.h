#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "host/system/Assets.h"

namespace pictures {

/// The digests of data files, by path.
using Sources = std::map<std::string, std::size_t>;

/// Passes the data on, and notes each file that is read.
class WatchedAssets : public host::Assets {
 public:
  explicit WatchedAssets(host::Assets& assets) : Data(assets) {}

  [[nodiscard]] const Sources& FilesRead() const { return Seen; }

  std::optional<std::string> Read(std::string_view path) const override;
  bool Exists(std::string_view path) const override { return Data.Exists(path); }
  std::vector<std::string> List(std::string_view pattern) const override { return Data.List(pattern); }
  std::optional<std::string> Find(Kind kind, std::string_view name) const override {
    return Data.Find(kind, name);
  }
  void ReportMissing(std::string_view what, std::string_view name) override {
    Data.ReportMissing(what, name);
  }
  const std::vector<std::string>& Missing() const override { return Data.Missing(); }

 private:
  host::Assets& Data;
  mutable Sources Seen;
};

/// Remembers, from one build to the next, what each picture was made from.
class Ledger {
 public:
  explicit Ledger(std::string path);

  [[nodiscard]] bool IsCurrent(const std::string& picture, const host::Assets& assets) const;
  void Note(const std::string& picture, Sources sources) { Entries[picture] = std::move(sources); }
  /// Throws `std::runtime_error`.
  void Save() const;

 private:
  std::string Path;
  std::map<std::string, Sources> Entries;
};

}  // namespace pictures
