// Engine error numbers told as the codes the browser screens test.
#include "platform/web/URLError.h"

#include <gtest/gtest.h>

using platform::URLError;

namespace {

const QUrl kFailingPage("http://127.0.0.1:8080/a");

struct EngineError
{
    int engineCode;
    int code;

    // The suite has no name generator, so googletest numbers its cases; printing the engine's
    // number shows which one failed.
    friend void PrintTo(const EngineError& c, std::ostream* out) { *out << c.engineCode; }
};

class URLErrorTest : public ::testing::TestWithParam<EngineError>
{
};

TEST_P(URLErrorTest, EngineErrorsBecomeTheCodesTheBrowserTests)
{
    // The same engine text goes with every number, so the expected codes can only come from the
    // number.
    const URLError error = URLError::fromEngineError(GetParam().engineCode, "net::ERR_SOMETHING", kFailingPage);
    EXPECT_EQ(error.code, GetParam().code);
    EXPECT_EQ(error.failingURL, kFailingPage);
    // Holds for the unknown number too, so there is text to show whatever the engine reports.
    EXPECT_FALSE(error.localizedDescription.isEmpty());
}

// Several engine numbers may share one code, as -105 and -137 do here. The last number stands for
// those without a code of their own, which must come out as Unknown.
INSTANTIATE_TEST_SUITE_P(Codes, URLErrorTest,
                         ::testing::Values(EngineError{-3, URLError::Cancelled},
                                           EngineError{-102, URLError::CannotConnectToHost},
                                           EngineError{-105, URLError::CannotFindHost},
                                           EngineError{-137, URLError::CannotFindHost},
                                           EngineError{-300, URLError::BadURL},
                                           EngineError{-302, URLError::UnsupportedURL},
                                           EngineError{-118, URLError::TimedOut},
                                           EngineError{-202, URLError::ServerCertificateHasUnknownRoot},
                                           EngineError{-213, URLError::ServerCertificateUntrusted},
                                           EngineError{-999999, URLError::Unknown}));

TEST(URLErrorText, AnUnknownErrorKeepsTheEnginesNameButNoMarkup)
{
    EXPECT_TRUE(URLError::fromEngineError(-999999, "net::ERR_ODD", kFailingPage).localizedDescription.contains("net::ERR_ODD"));
    // The engine's text must not reach the description as a working tag; the test accepts it
    // either escaped or removed.
    EXPECT_FALSE(URLError::fromEngineError(-999999, "<b>odd</b>", kFailingPage).localizedDescription.contains("<b>"));
}

} // namespace
