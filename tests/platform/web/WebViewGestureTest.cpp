// A long press on a real page: the page's own handlers cannot keep it from
// the recognizer, and its point hit-tests the page.
#include "WebViewFixture.h"

#include "platform/web/LongPressGestureRecognizer.h"

#include <QElapsedTimer>
#include <QWebEngineView>

using platform::GestureRecognizer;
using platform::ScriptWorld;

namespace {

// A link at (100, 200), 120 by 40, on a page that takes every press for
// itself and stops it there.
const QByteArray kHostilePage = R"(<!doctype html><html><head><title>Links</title></head>
<body style="margin:0">
<a id=target href="/target" style="position:absolute; left:100px; top:200px; width:120px; height:40px">target</a>
<script>
  window.downs = 0;
  for (const type of ['mousedown', 'pointerdown', 'touchstart', 'contextmenu', 'selectstart'])
    document.addEventListener(type, e => { if (type === 'pointerdown') window.downs++;
                                          e.preventDefault(); e.stopImmediatePropagation(); },
                              {capture: true, passive: false});
</script></body></html>)";

class WebViewGestureTest : public WebViewFixture
{
protected:
    void SetUp() override
    {
        WebViewFixture::SetUp();
        server.setPage("/links", kHostilePage);
        recognizer = new platform::LongPressGestureRecognizer(view.get());
        recognizer->setMinimumPressDuration(1.0);
        recognizer->setAllowableMovement(20);
        QObject::connect(recognizer, &GestureRecognizer::recognized, recognizer, [this](GestureRecognizer* r) {
            if (r->state() != GestureRecognizer::State::Began)
                return;
            beganAfter = clock.elapsed();
            pressPoint = r->locationInView();
            // What the link menu will do: ask the page what lies there.
            hit = view->stringByEvaluatingJavaScriptFromString(
                QString("(() => { const a = document.elementFromPoint(%1, %2).closest('a');"
                        " return a ? a.href : ''; })()")
                    .arg(int(pressPoint.x()))
                    .arg(int(pressPoint.y())),
                ScriptWorld::Isolated);
        });
    }

    // Holds the mouse down at point on the engine's input widget for ms.
    void holdAt(QPointF point, int ms)
    {
        QWidget* input = view->engineView()->focusProxy();
        ASSERT_NE(input, nullptr);
        const QPointF local = input->mapFrom(view.get(), point);
        clock.start();
        QTest::mousePress(input, Qt::LeftButton, {}, local.toPoint());
        QTest::qWait(ms);
        QTest::mouseRelease(input, Qt::LeftButton, {}, local.toPoint());
    }

    platform::LongPressGestureRecognizer* recognizer = nullptr;
    QElapsedTimer clock;
    qint64 beganAfter = -1;
    QPointF pressPoint;
    QString hit;
};

TEST_F(WebViewGestureTest, ALongPressOnALinkGivesItsPointEvenOnAPageThatStopsPresses)
{
    ASSERT_TRUE(loadAndWait(server.url("/links")));

    holdAt({160, 220}, 1300);

    EXPECT_GE(beganAfter, 1000);
    EXPECT_EQ(pressPoint, QPointF(160, 220));
    EXPECT_EQ(hit, server.url("/target").toString());
    EXPECT_EQ(recognizer->state(), GestureRecognizer::State::Ended);
    EXPECT_NE(view->stringByEvaluatingJavaScriptFromString("window.downs"), "0"); // the page had its say
}

TEST_F(WebViewGestureTest, ALongPressIsStillSeenAfterThePageMovedToAnotherProcess)
{
    ASSERT_TRUE(loadAndWait(server.url("/links")));
    QWidget* before = view->engineView()->focusProxy();
    // Another site (another loopback address): the engine gives it another
    // renderer process.
    LoopbackHttpServer elsewhere(QHostAddress("127.0.0.2"));
    elsewhere.setPage("/links", kHostilePage);
    ASSERT_TRUE(loadAndWait(elsewhere.url("/links")));
    ASSERT_EQ(delegate.count(RecordingWebViewDelegate::Call::Finished), 2);
    ASSERT_NE(view->engineView()->focusProxy(), before); // the engine made a new input widget

    holdAt({160, 220}, 1300);

    EXPECT_EQ(pressPoint, QPointF(160, 220));
    EXPECT_EQ(QUrl(hit).path(), "/target");
}

} // namespace
