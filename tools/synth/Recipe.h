/*
 * Turns parsed XML into recordings in two steps: first the instruments, as lists of layers by
 * name, then a sound that may play them.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/system/Xml.h"
#include "synth/Layer.h"
#include "synth/Mix.h"

namespace synth {

using Instruments = std::map<std::string, std::vector<Layer>>;

// Both throw `host::DataError` for a faulty recipe.
[[nodiscard]] Instruments ReadInstruments(const host::XmlFile& file);
[[nodiscard]] Mix RenderSound(const host::XmlFile& file, pugi::xml_node sound,
                              const Instruments& instruments);

}  // namespace synth
