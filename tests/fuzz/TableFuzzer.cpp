// Any text is refused, or gives a value that survives being written and read again.
#include "fuzz/Fuzzer.h"
#include "game/core/TableText.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const core::TableValue value = core::UnSerialize({data, size});
  // The first writing rounds the numbers.
  const core::TableValue rounded = core::UnSerialize(core::Serialize(value));
  fuzz::Require((rounded.Record() != nullptr) == (value.Record() != nullptr), "what is written can be read");
  fuzz::Require(core::UnSerialize(core::Serialize(rounded)) == rounded, "what is written reads the same");
  fuzz::Require(core::deepcopy(value) == value, "a copy is equal");
  return 0;
}
