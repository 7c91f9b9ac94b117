// The message window of a store that stops the app: it says why, and waits
// for its OK.
#include "app/StoreStopWindow.h"

#include "WindowTaps.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// Shows the stop window with a sample reason and checks what a queued callback recorded while the
// window was up.
TEST(StoreStopWindow, ShowsTheReasonUntilItsOK)
{
    const QString reason = QStringLiteral("the store file /data/Tarnel.sqlite is read-only (the store can only be read)");
    QString title;
    QString text;
    QString detail;
    bool shown = false;
    // Queued before show(), which returns only once the box is answered: the timer fires in the
    // event loop that runs meanwhile, copies the texts and taps OK so that show() can return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        shown = box->isVisible();
        title = box->windowTitle();
        text = box->text();
        detail = box->informativeText();
        WindowTaps::tap(box->button(QMessageBox::Ok));
    });
    StoreStopWindow::show(reason);
    EXPECT_TRUE(shown);
    EXPECT_EQ(title, QApplication::applicationDisplayName());
    EXPECT_EQ(text, "The app's data store cannot be used, so the app ends.");
    EXPECT_EQ(detail, reason);
}
