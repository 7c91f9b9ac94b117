#include "platform/store/AsciiText.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace {

// Texts of every length around the eight-character steps, with one
// character past ASCII at each place in turn, in the steps and in the tail.
TEST(AsciiText, NarrowsExactlyTheTextsThatAreAllAscii)
{
    for (const char16_t odd : {u'\u0080', u'\u00ff', u'\u0100', u'\u8000', u'\uffff'}) {
        for (qsizetype size = 0; size <= 25; ++size) {
            QString text;
            for (qsizetype i = 0; i < size; ++i)
                text += QChar(char16_t(i % 2 ? 0x7f : 'a' + i % 26));
            std::vector<char> out(size_t(size) + 1, '#');
            ASSERT_TRUE(platform::narrowAscii(text, out.data())) << size;
            EXPECT_EQ(QString::fromLatin1(out.data(), size), text) << size;
            EXPECT_EQ(out[size_t(size)], '#') << "nothing written past the text";
            for (qsizetype at = 0; at < size; ++at) {
                QString spoiled = text;
                spoiled[at] = QChar(odd);
                EXPECT_FALSE(platform::narrowAscii(spoiled, out.data()))
                    << size << " characters, " << int(odd) << " at " << at;
            }
        }
    }
}

} // namespace
