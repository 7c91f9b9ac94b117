#pragma once

// GMime's GLib headers name a struct field "signals", which Qt defines as a
// keyword; include GMime through this header.
#pragma push_macro("signals")
#undef signals
#include <gmime/gmime.h>
#pragma pop_macro("signals")
