/*
 * Checks that an address is read from text of the form host:port/database, and that writing one
 * out and reading it back gives the same address. A table pairs each text with the address
 * expected, or with nothing where the text has to be refused.
 */
#include "platform/cloud/RecordServiceAddress.h"

#include <gtest/gtest.h>

using platform::RecordServiceAddress;

TEST(RecordServiceAddress, ReadsHostPortAndDatabase)
{
    struct Case
    {
        const char* text;
        std::optional<RecordServiceAddress> expected;
    };
    const Case cases[] = {
        {"127.0.0.1:5432/velkin_records", RecordServiceAddress{"127.0.0.1", 5432, "velkin_records"}},
        {" records.example:6000/db ", RecordServiceAddress{"records.example", 6000, "db"}},
        {"/tmp/velkin-records.x:41000/velkin_records", RecordServiceAddress{"/tmp/velkin-records.x", 41000, "velkin_records"}},
        {"127.0.0.1/velkin_records", std::nullopt},
        {"127.0.0.1:5432/", std::nullopt},
        {":5432/db", std::nullopt},
        {"host:0/db", std::nullopt},
        {"host:70000/db", std::nullopt},
        {"host:port/db", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecordServiceAddress::fromText(c.text), c.expected) << c.text;
        if (c.expected) {
            // Starts from the expected address, so the spaces around " records.example:6000/db "
            // need not come back.
            EXPECT_EQ(RecordServiceAddress::fromText(c.expected->toText()), c.expected);
        }
    }
}
