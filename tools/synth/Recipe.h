#pragma once

#include <map>
#include <string>
#include <vector>

#include "Layer.h"
#include "Mix.h"
#include "host/system/Xml.h"

namespace synth {

using Instruments = std::map<std::string, std::vector<Layer>>;

// Both throw `host::DataError` for a faulty recipe.
[[nodiscard]] Instruments ReadInstruments(const host::XmlFile& file);
[[nodiscard]] Mix RenderSound(const host::XmlFile& file, pugi::xml_node sound,
                              const Instruments& instruments);

}  // namespace synth
