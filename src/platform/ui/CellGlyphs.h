#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/TableViewCell.h"

namespace platform {

// The small pictures a table cell draws for itself: the delete and insert
// controls, the reorder handle and the accessory marks.
class CellGlyphs
{
public:
    static Image deleteControl();
    static Image insertControl();
    static Image reorderHandle();
    static Image accessory(TableViewCell::AccessoryType type);
};

} // namespace platform
