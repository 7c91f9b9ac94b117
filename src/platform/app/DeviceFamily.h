#pragma once

namespace platform {

enum class DeviceFamily { Phone, Tablet };

} // namespace platform
