#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace core {

/// The position, from 0, of the first equal item.
std::optional<int> findindex(const auto& list, const auto& object) {
  const auto found = std::find(std::begin(list), std::end(list), object);
  if (found == std::end(list)) {
    return std::nullopt;
  }
  return static_cast<int>(found - std::begin(list));
}

/// Like `findindex`, with -1 for none.
int IndexInTable(const auto& list, const auto& key) { return findindex(list, key).value_or(-1); }
bool contains(const auto& list, const auto& object) { return findindex(list, object).has_value(); }
bool TableContains(const auto& list, const auto& key) { return contains(list, key); }

template <class T>
void inserttable(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

template <class T>
void removeobject(std::vector<T>& list, const T& object) {
  std::erase(list, object);
}

/// The place, from 1, at which `object` goes: ahead of the first item that it comes `before`.
int getsortedindex(const auto& list, const auto& object, auto before) {
  const auto found =
      std::find_if(std::begin(list), std::end(list), [&](const auto& item) { return before(object, item); });
  return static_cast<int>(found - std::begin(list)) + 1;
}

/// The place, from 1, of the first item above `value` in the ascending stretch from `first` to `last`.
template <class T>
int bins(const std::vector<T>& list, const T& value, int first = 1, std::optional<int> last = {}) {
  const auto end = last ? list.begin() + *last : list.end();
  return static_cast<int>(std::upper_bound(list.begin() + (first - 1), end, value) - list.begin()) + 1;
}

/// An ascending copy in which equal items keep their order.
template <class T>
std::vector<T> isort(std::vector<T> list) {
  std::stable_sort(list.begin(), list.end());
  return list;
}

}  // namespace core
