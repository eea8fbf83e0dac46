#pragma once

#include <string>
#include <vector>

namespace host {

/// The game's data, in the order in which it is searched: the installed folder when the program runs from an
/// install prefix, otherwise the folders of the source and build trees.
std::vector<std::string> DataFolders();

/// The "data" folder of the sources, and the one that the build fills with what it generates.
const char* SourceDataFolder();
const char* GeneratedDataFolder();

}  // namespace host
