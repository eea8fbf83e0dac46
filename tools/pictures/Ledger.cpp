/*
 * Tells whether a picture has to be built again. WatchedAssets notes a digest of each file read
 * for it, and Ledger keeps these in a text file and compares them with the data of today.
 */
#include "pictures/Ledger.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "host/system/NativeFile.h"

namespace pictures {
namespace {

// A missing file has a digest too, so one that appears or vanishes later can be noticed.
std::size_t Digest(const std::optional<std::string>& content) {
  return std::hash<std::optional<std::string>>()(content);
}

}  // namespace

std::optional<std::string> WatchedAssets::Read(std::string_view path) const {
  auto content = Data.Read(path);
  Seen[std::string(path)] = Digest(content);
  return content;
}

Ledger::Ledger(std::string path) : Path(std::move(path)) {
  std::istringstream lines(host::ReadNativeFile(Path).value_or(""));
  std::string picture, source;
  // Stops at the first entry it cannot read. Without a ledger file there are no entries, so no
  // picture counts as current.
  for (std::size_t digest = 0; lines >> std::quoted(picture) >> std::quoted(source) >> digest;) {
    Entries[picture][source] = digest;
  }
}

bool Ledger::IsCurrent(const std::string& picture, const host::Assets& assets) const {
  const auto entry = Entries.find(picture);
  return entry != Entries.end() && std::ranges::all_of(entry->second, [&](const auto& source) {
           return Digest(assets.Read(source.first)) == source.second;
         });
}

void Ledger::Save() const {
  std::ostringstream lines;
  for (const auto& [picture, sources] : Entries) {
    for (const auto& [source, digest] : sources) {
      lines << std::quoted(picture) << ' ' << std::quoted(source) << ' ' << digest << '\n';
    }
  }
  if (!host::WriteNativeFile(Path, lines.str())) {
    throw std::runtime_error("cannot write " + Path);
  }
}

}  // namespace pictures
