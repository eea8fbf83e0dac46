#pragma once

#include <iterator>
#include <string_view>
#include <vector>

namespace content {

/// The entry at a position counted from 0, or null outside the list.
template <class T>
T* EntryAt(const std::vector<T*>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

/// The first entry with that `Name`, or null.
template <class T>
T* EntryNamed(const std::vector<T*>& list, std::string_view name) {
  for (T* entry : list) {
    if (entry->Name == name) {
      return entry;
    }
  }
  return nullptr;
}

/// The first entry with that `Name`, else the first of all; null for an empty list.
template <class T>
T* EntryNamedOrFirst(const std::vector<T*>& list, std::string_view name) {
  T* entry = EntryNamed(list, name);
  return entry ? entry : EntryAt(list, 0);
}

}  // namespace content
