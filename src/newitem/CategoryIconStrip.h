#pragma once

#include "platform/ui/Image.h"

// The strip of a category icon the phone chooser shows at the right of a
// category row.
namespace CategoryIconStrip {

// A slice 2 points wide and 10 high of the icon, from 10 points below its top.
platform::Image m_doGetClipBigImagesize_10(const platform::Image& icon);

} // namespace CategoryIconStrip
