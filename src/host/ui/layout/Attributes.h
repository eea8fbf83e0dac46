#pragma once

#include "host/system/Xml.h"
#include "host/ui/layout/ItemDesign.h"

namespace host::ui {

/// Writes an element's attributes over what `item` holds. Throws `DataError` for one that its kind lacks.
void ApplyAttributes(const XmlFile& file, pugi::xml_node element, ItemDesign& item);

}  // namespace host::ui
