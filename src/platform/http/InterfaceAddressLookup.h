#pragma once

#include "platform/http/InterfaceTable.h"

#include <functional>

class QObject;

namespace platform {

// Reads the interface table on a background thread.
class InterfaceAddressLookup
{
public:
    // Hands the table to `done` on `context`'s thread once read; nothing is
    // called when `context` is gone by then.
    static void start(QObject* context, std::function<void(const InterfaceTable&)> done);
};

} // namespace platform
