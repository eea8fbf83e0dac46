#pragma once

#include <string_view>

namespace host {

// These take paths with `/` between the folders.

/// Everything up to and including the last slash.
constexpr std::string_view FolderOf(std::string_view path) { return path.substr(0, path.rfind('/') + 1); }

constexpr std::string_view FileNameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

/// The path without the last dot of its file name and what follows it.
constexpr std::string_view WithoutEnding(std::string_view path) {
  const auto dot = FileNameOf(path).rfind('.');
  return dot == std::string_view::npos ? path : path.substr(0, FolderOf(path).size() + dot);
}

/// Whether `name` fits a pattern in which `*` stands for any run of characters.
constexpr bool Matches(std::string_view pattern, std::string_view name) {
  const auto star = pattern.find('*');
  if (star == std::string_view::npos) {
    return pattern == name;
  }
  if (!name.starts_with(pattern.substr(0, star))) {
    return false;
  }
  for (auto rest = star; rest <= name.size(); ++rest) {
    if (Matches(pattern.substr(star + 1), name.substr(rest))) {
      return true;
    }
  }
  return false;
}

}  // namespace host
