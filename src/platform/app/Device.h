#pragma once

#include "platform/app/DeviceFamily.h"

namespace platform {

// The device family the app runs as, chosen at launch with --device.
class Device
{
public:
    static DeviceFamily family();
    static void setFamily(DeviceFamily family);
    static bool isPhone() { return family() == DeviceFamily::Phone; }
    static bool isTablet() { return family() == DeviceFamily::Tablet; }
};

} // namespace platform
