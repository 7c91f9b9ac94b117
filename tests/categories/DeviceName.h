#pragma once

// Names the phone (false) and tablet (true) cases of a screen test.
#include <gtest/gtest.h>

#include <string>

inline std::string deviceOf(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "Tablet" : "Phone";
}
