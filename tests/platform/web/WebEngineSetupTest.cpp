// The engine's flags: what this process needs added, what was given kept.
#include "platform/websetup/WebEngineSetup.h"

#include <gtest/gtest.h>

namespace {

// One process and the flags expected for it: those in present must occur exactly once, those in
// absent not at all. Flags in neither list are not checked.
struct Flags
{
    const char* name;
    QByteArray given;
    bool root;
    bool withoutDisplay;
    std::vector<QByteArray> present;
    std::vector<QByteArray> absent;

    friend void PrintTo(const Flags& c, std::ostream* out) { *out << c.name; }
};

class WebEngineFlagsTest : public ::testing::TestWithParam<Flags>
{
};

TEST_P(WebEngineFlagsTest, AddsWhatTheProcessNeeds)
{
    const Flags& c = GetParam();
    // Splitting at single spaces turns a leading, trailing or doubled space into an empty entry,
    // which the last check rejects. The given "  --lang=de   --no-sandbox " must therefore come
    // back tidied.
    const QList<QByteArray> flags = platform::webEngineFlags(c.given, c.root, c.withoutDisplay).split(' ');

    for (const QByteArray& flag : c.present)
        EXPECT_EQ(flags.count(flag), 1) << flag.constData();
    for (const QByteArray& flag : c.absent)
        EXPECT_FALSE(flags.contains(flag)) << flag.constData();
    EXPECT_FALSE(flags.contains(QByteArray()));
}

INSTANTIATE_TEST_SUITE_P(
    Processes, WebEngineFlagsTest,
    ::testing::Values(
        Flags{"UserOnADisplay", "", false, false, {"--disable-background-networking", "--disable-component-update"},
              {"--no-sandbox", "--disable-gpu"}},
        Flags{"RootWithoutDisplay", "", true, true,
              {"--no-sandbox", "--disable-gpu", "--disable-background-networking"}, {}},
        Flags{"GivenFlagsKeptAndNotRepeated", "  --lang=de   --no-sandbox ", true, false, {"--lang=de", "--no-sandbox"},
              {}}),
    [](const ::testing::TestParamInfo<Flags>& info) { return std::string(info.param.name); });

} // namespace
