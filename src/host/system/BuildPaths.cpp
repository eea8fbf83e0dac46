// The only source that knows where it was built, so that the compiler cache can share all the others.
#include "host/system/DataFolders.h"

namespace host {

const char* SourceDataFolder() { return HURLBOLT_SOURCE_DATA; }

const char* GeneratedDataFolder() { return HURLBOLT_GENERATED_DATA; }

}  // namespace host
