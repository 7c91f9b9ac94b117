/*
 * Checks that the pasteboard can tell whether it still holds a given string, after the string was
 * replaced and after a clear.
 */
#include "platform/ui/Pasteboard.h"

#include <gtest/gtest.h>

using platform::Pasteboard;

namespace {

TEST(PasteboardTest, TellsWhetherTheCopiedValueIsStillThere)
{
    Pasteboard::setString("s3cret-Pass");
    EXPECT_EQ(Pasteboard::string(), "s3cret-Pass");
    EXPECT_TRUE(Pasteboard::holdsString("s3cret-Pass"));
    // The comparison minds case: "Pass" and "pass" differ.
    EXPECT_FALSE(Pasteboard::holdsString("s3cret-pass"));

    Pasteboard::setString("copied by the user since");
    EXPECT_FALSE(Pasteboard::holdsString("s3cret-Pass"));

    Pasteboard::clear();
    EXPECT_TRUE(Pasteboard::string().isEmpty());
    EXPECT_FALSE(Pasteboard::holdsString("copied by the user since"));
    EXPECT_FALSE(Pasteboard::holdsString(""));
}

} // namespace
