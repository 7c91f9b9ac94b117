/*
 * Keeps the device family in one process-wide variable that starts as Phone.
 */
#include "platform/app/Device.h"

namespace platform {

namespace {
DeviceFamily g_family = DeviceFamily::Phone;
}

DeviceFamily Device::family()
{
    return g_family;
}

void Device::setFamily(DeviceFamily family)
{
    g_family = family;
}

} // namespace platform
