#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "platform/TypedFile.h"

namespace content {

/// Reads the length of a list. One below 0 or above `limit` fails the file and gives 0.
inline int ReadCount(platform::TypedReader& file, std::size_t limit = std::numeric_limits<int>::max()) {
  const int count = file.ReadInt();
  if (count < 0 || static_cast<std::size_t>(count) > limit) {
    file.Fail();
    return 0;
  }
  return count;
}

inline void WriteCount(platform::TypedWriter& file, const auto& list) {
  file.WriteInt(static_cast<int>(list.size()));
}

/// Reads how often something was done; a negative one counts as 0.
inline int ReadCounter(platform::TypedReader& file) { return std::max(file.ReadInt(), 0); }

/// Reads a score or a time; one that is no finite number counts as 0.
inline double ReadMeasure(platform::TypedReader& file) {
  const double value = file.ReadFloat();
  return std::isfinite(value) ? value : 0;
}

/// Reads a count and then that many of the list's records, from the first on.
template <class Record>
void ReadList(platform::TypedReader& file, const std::vector<Record*>& list) {
  const int count = ReadCount(file, list.size());
  for (int index = 0; index < count; ++index) {
    list[index]->Read(file);
  }
}

/// Reads every record of the list, whatever the count before them says.
template <class Record>
void ReadWholeList(platform::TypedReader& file, const std::vector<Record*>& list) {
  file.ReadInt();
  for (Record* record : list) {
    record->Read(file);
  }
}

template <class Record>
void WriteList(platform::TypedWriter& file, const std::vector<Record*>& list) {
  WriteCount(file, list);
  for (const Record* record : list) {
    record->Write(file);
  }
}

}  // namespace content
