#pragma once

namespace platform {

// Orientation numbers as the mobile toolkit has them: 1 portrait, 2 upside
// down, 3 and 4 landscape. Masks have bit (1 << orientation) set.
enum InterfaceOrientation {
    InterfaceOrientationPortrait = 1,
    InterfaceOrientationPortraitUpsideDown = 2,
    InterfaceOrientationLandscapeRight = 3,
    InterfaceOrientationLandscapeLeft = 4,
};

constexpr int InterfaceOrientationMaskAll = (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4); // 30

constexpr bool isLandscapeOrientation(int orientation)
{
    return orientation == InterfaceOrientationLandscapeRight || orientation == InterfaceOrientationLandscapeLeft;
}

constexpr int orientationMask(int orientation)
{
    return 1 << orientation;
}

} // namespace platform
