#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace host {

/// The form in which names that ignore case are compared.
inline std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& letter : folded) {
    if (letter >= 'A' && letter <= 'Z') {
      letter = static_cast<char>(letter - 'A' + 'a');
    }
  }
  return folded;
}

/// The form in which paths are compared: folded, with `/` between the folders.
inline std::string FoldedPath(std::string_view path) {
  std::string folded = Folded(path);
  std::ranges::replace(folded, '\\', '/');
  return folded;
}

}  // namespace host
