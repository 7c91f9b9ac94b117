/*
 * Tests alerts and action sheets from the outside: they are shown over a real window, tapped or
 * dismissed by code, and judged by what their delegate hears. A tap reports clicked, will and did,
 * in that order, while a dismissal by code leaves out clicked. Button indexes tie it together, and
 * the two kinds number them differently: an alert's cancel button comes first, a sheet's last.
 * Further tests cover stacking, keyboard focus, placement, the end of the window and whether the
 * bodies are opaque. Prompts made without a parent are deleted later, so tests flush deletions
 * before checking that they are gone.
 */
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "DeferredDeletes.h"

#include "PixelChecks.h"
#include "WindowTaps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// Writes what alerts and sheets report as "clicked:i", "will:i", "did:i".
class PromptLog : public AlertViewDelegate, public ActionSheetDelegate
{
public:
    QStringList log;
    // Lets a test act in the middle of a tap, between the clicked report and the dismissal.
    std::function<void(int)> onClicked;

    void alertView_clickedButtonAtIndex(AlertView*, int index) override { clicked(index); }
    void alertView_willDismissWithButtonIndex(AlertView*, int index) override { log << QString("will:%1").arg(index); }
    void alertView_didDismissWithButtonIndex(AlertView*, int index) override { log << QString("did:%1").arg(index); }
    void actionSheet_clickedButtonAtIndex(ActionSheet*, int index) override { clicked(index); }
    void actionSheet_willDismissWithButtonIndex(ActionSheet*, int index) override
    {
        log << QString("will:%1").arg(index);
    }
    void actionSheet_didDismissWithButtonIndex(ActionSheet*, int index) override
    {
        log << QString("did:%1").arg(index);
    }

private:
    void clicked(int index)
    {
        // Logged before the hook runs, so whatever the hook sets off stands after the tap in the
        // log.
        log << QString("clicked:%1").arg(index);
        if (onClicked)
            onClicked(index);
    }
};

class UiAlertTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Sheets are shown in this controller's view, and the keyboard test puts its text field
        // there.
        window.setRootViewController(new ViewController);
        window.makeKeyAndVisible();
    }

    Window window{Window::phoneSize(false)};
    PromptLog delegate;
};

// One alert to build and one button to tap. With a cancel title the others count from 1, so "Yes"
// after "No" and "Later" is 2; with a null one they count from 0, so "Quit" after "Retry" is 1.
struct AlertCase
{
    QString cancel;
    QStringList others;
    int tapped;
    QString title;
};

} // namespace

TEST_F(UiAlertTest, TappedButtonReportsItsIndex)
{
    const AlertCase cases[] = {
        {"Cancel", {"OK"}, 0, "Cancel"},
        {"Cancel", {"OK"}, 1, "OK"},
        {"No", {"Later", "Yes"}, 2, "Yes"},
        {"OK", {}, 0, "OK"},
        {QString(), {"Retry", "Quit"}, 1, "Quit"},
    };
    for (const AlertCase& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        delegate.log.clear();
        // The QPointer turns null when the alert is deleted, which makes the deletion visible to
        // the test.
        QPointer<AlertView> alert = new AlertView("Notice", "Message", &delegate, c.cancel, c.others);
        alert->show();
        ASSERT_TRUE(AlertView::visibleAlerts().contains(alert.data()));
        QAbstractButton* button = alert->buttonAt(c.tapped);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), c.title);
        WindowTaps::tap(button);
        EXPECT_EQ(delegate.log, QStringList({QString("clicked:%1").arg(c.tapped), QString("will:%1").arg(c.tapped),
                                             QString("did:%1").arg(c.tapped)}));
        EXPECT_FALSE(AlertView::visibleAlerts().contains(alert.data()));
        // The test doesn't return to an event loop here, so the queued deletion has to be run by
        // hand.
        flushDeletes();
        EXPECT_TRUE(alert.isNull()); // made without a parent: gone once dismissed
    }
}

TEST_F(UiAlertTest, IndexesOfCancelAndOthers)
{
    AlertView withCancel("T", "M", nullptr, "Cancel", {"A", "B"}, &window);
    EXPECT_EQ(withCancel.cancelButtonIndex(), 0);
    EXPECT_EQ(withCancel.firstOtherButtonIndex(), 1);
    EXPECT_EQ(withCancel.numberOfButtons(), 3);
    EXPECT_EQ(withCancel.buttonTitleAtIndex(2), "B");
    AlertView withoutCancel("T", "M", nullptr, QString(), {"A"}, &window);
    // Without a cancel button its index is -1 and "A" moves down from 1 to 0.
    EXPECT_EQ(withoutCancel.cancelButtonIndex(), -1);
    EXPECT_EQ(withoutCancel.firstOtherButtonIndex(), 0);
}

TEST_F(UiAlertTest, DismissalByCodeReportsNoTap)
{
    AlertView alert("Notice", "There is 1 attempt left.", &delegate, "OK", {}, &window);
    alert.show();
    ASSERT_TRUE(alert.panel()->isVisible());
    EXPECT_TRUE(window.isAncestorOf(alert.panel()));
    // Index 0 is the cancel button, yet the log has no "clicked:0", because nobody tapped it.
    alert.dismissWithClickedButtonIndex(alert.cancelButtonIndex(), false);
    EXPECT_EQ(delegate.log, QStringList({"will:0", "did:0"}));
    EXPECT_FALSE(alert.isVisible());
    // The panel goes with the dismissal; the alert itself has a parent and stays usable.
    EXPECT_EQ(alert.panel(), nullptr);

    // Dismissing an alert no longer shown does nothing at all.
    delegate.log.clear();
    alert.dismissWithClickedButtonIndex(0, false);
    EXPECT_TRUE(delegate.log.isEmpty());

    // A kept alert can be shown again.
    alert.show();
    EXPECT_TRUE(alert.isVisible());
    WindowTaps::tap(alert.buttonAt(0));
    EXPECT_EQ(delegate.log, QStringList({"clicked:0", "will:0", "did:0"}));
}

TEST_F(UiAlertTest, HandlerThatDismissesByCodeIsNotReportedTwice)
{
    // Without a destructive button the order is Mail 0, Print 1, Cancel 2.
    ActionSheet sheet("Share", &delegate, "Cancel", QString(), {"Mail", "Print"}, &window);
    delegate.onClicked = [&](int) { sheet.dismissWithClickedButtonIndex(sheet.cancelButtonIndex(), false); };
    sheet.showInView(window.rootViewController()->view());
    WindowTaps::tap(sheet.buttonAt(1));
    // The tap on Print logs "clicked:1", then the handler dismisses with 2. When the tap's own
    // dismissal with 1 would follow, the sheet is already gone, so no second will and did appear.
    EXPECT_EQ(delegate.log, QStringList({"clicked:1", "will:2", "did:2"}));
}

TEST_F(UiAlertTest, AlertStaysAbovePresentedScreensAndLayers)
{
    AlertView alert("Notice", QString(), nullptr, "OK", {}, &window);
    alert.show();
    // Both a presented screen and a layer added straight to the window arrive after the alert, and
    // each could end up on top of it.
    auto* modal = new ViewController;
    window.rootViewController()->presentViewController(modal, false);
    auto* lock = new ViewController(&window);
    window.addSubviewController(lock);
    // Qt keeps sibling widgets in stacking order in this list, the topmost last.
    const QObjectList layers = window.children();
    // The panel sits in an overlay, and the overlay is what the window stacks.
    QWidget* overlay = alert.panel()->parentWidget();
    EXPECT_EQ(layers.last(), overlay);
}

TEST_F(UiAlertTest, SecureTextInputAlertHandsOverTheTypedText)
{
    AlertView alert("Password", QString(), &delegate, "Cancel", {"OK"}, &window);
    alert.setAlertViewStyle(AlertView::Style::SecureTextInput);
    // The field is there as soon as the style is set, before the alert is shown. This style has
    // just one, so index 1 gives null.
    TextField* field = alert.textFieldAtIndex(0);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isSecureTextEntry());
    EXPECT_EQ(alert.textFieldAtIndex(1), nullptr);
    alert.show();
    EXPECT_TRUE(field->isFirstResponder());
    QTest::keyClicks(field, "s3cret");
    QString seen;
    // Reads the text during the clicked report, where a real delegate would pick it up.
    delegate.onClicked = [&](int) { seen = alert.textFieldAtIndex(0)->text(); };
    WindowTaps::tap(alert.buttonAt(1));
    EXPECT_EQ(seen, "s3cret");
    // The field outlives the panel it was shown in.
    EXPECT_EQ(alert.textFieldAtIndex(0), field);
    // No parent widget owns the field any more, so the panel's deletion can't take it along; the
    // alert still hands it out.
    EXPECT_EQ(field->parentWidget(), nullptr);
}

// Keys pressed while an alert shows go to the alert, never to the field
// beneath: Return taps the cancel button (or, with input, the first other),
// or the button that Tab went to; Escape the cancel button; Tab goes round
// the alert's fields and buttons and stays in it; the focus comes back.
TEST_F(UiAlertTest, TheKeyboardStaysWithTheAlertAndComesBackAfterIt)
{
    struct Case
    {
        const char* name;
        QString cancel;
        QStringList others;
        AlertView::Style style;
        // How often Tab is pressed before the key under test.
        int tabs;
        Qt::Key key;
        QString expectedLog; // empty: the alert stays
    };
    // With two buttons and no input, the first Tab goes to Cancel, the second to the other button,
    // and so on in turn: two end on index 1, five on index 0. With an input the focus starts in
    // the field, so one Tab reaches Cancel. Escape taps Cancel even while Tab has the focus on
    // another button.
    const Case cases[] = {
        {"return taps cancel", "Cancel", {"Erase"}, AlertView::Style::Default, 0, Qt::Key_Return, "clicked:0"},
        {"return taps the button tab went to", "Cancel", {"Import"}, AlertView::Style::Default, 2, Qt::Key_Return,
         "clicked:1"},
        {"tab goes round the buttons", "Cancel", {"Erase"}, AlertView::Style::Default, 5, Qt::Key_Return, "clicked:0"},
        {"return taps the only button", QString(), {"OK"}, AlertView::Style::Default, 0, Qt::Key_Enter, "clicked:0"},
        {"escape taps cancel", "Cancel", {"Erase"}, AlertView::Style::Default, 2, Qt::Key_Escape, "clicked:0"},
        {"escape without cancel", QString(), {"OK"}, AlertView::Style::Default, 0, Qt::Key_Escape, ""},
        {"return takes the input", "Cancel", {"OK"}, AlertView::Style::SecureTextInput, 0, Qt::Key_Return, "clicked:1"},
        {"tab leaves the input for the buttons", "Cancel", {"OK"}, AlertView::Style::SecureTextInput, 1,
         Qt::Key_Return, "clicked:0"},
        {"a letter", "Cancel", {"OK"}, AlertView::Style::Default, 1, Qt::Key_Z, ""},
    };
    window.activateWindow();
    // Only an active window gives its widgets the keyboard focus, and the checks on hasFocus()
    // depend on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextField beneath(window.rootViewController()->view());
        beneath.show();
        beneath.setText("typed");
        beneath.setFocus();
        ASSERT_TRUE(beneath.hasFocus());
        delegate.log.clear();
        auto* alert = new AlertView("Notice", "Are you sure?", &delegate, c.cancel, c.others);
        alert->setAlertViewStyle(c.style);
        // The key may dismiss the alert and so lead to its deletion; this pointer can be tested
        // afterwards, the plain one can't.
        QPointer<AlertView> shown(alert);
        alert->show();
        for (int i = 0; i < c.tabs; ++i) {
            // The key goes to whatever has the focus at that moment, so a focus left on the field
            // beneath would show up as changed text.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_TRUE(QApplication::focusWidget());
            // The focus may be on the overlay itself or on anything inside it, but nowhere else.
            EXPECT_TRUE(alert->panel()->parentWidget()->isAncestorOf(QApplication::focusWidget())
                        || alert->panel()->parentWidget() == QApplication::focusWidget());
        }
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(beneath.text(), "typed");
        if (c.expectedLog.isEmpty()) {
            EXPECT_TRUE(delegate.log.isEmpty()) << delegate.log.join(' ').toStdString();
            ASSERT_TRUE(shown && shown->isVisible());
            // Takes the remaining alert away, so that the focus can return and the next case
            // starts with none showing.
            shown->dismissWithClickedButtonIndex(0, false);
        } else {
            EXPECT_EQ(delegate.log.value(0), c.expectedLog);
            // A dismissed alert may still exist until the deletions are flushed, so being hidden
            // is enough here.
            EXPECT_FALSE(shown && shown->isVisible());
        }
        EXPECT_TRUE(beneath.hasFocus());
        flushDeletes();
    }
}

// A sheet lists the destructive button, then the others, then cancel: Delete 0, Copy 1, Move 2,
// Cancel 3. An absent button has index -1, and so has the first other when there are no others.
TEST(UiAlertIndexTest, ActionSheetIndexOrder)
{
    struct Case
    {
        QString cancel;
        QString destructive;
        QStringList others;
        QStringList titles;
        int cancelIndex;
        int destructiveIndex;
        int firstOther;
    };
    const Case cases[] = {
        {"Cancel", "Delete", {"Copy", "Move"}, {"Delete", "Copy", "Move", "Cancel"}, 3, 0, 1},
        {"Cancel", QString(), {"Copy"}, {"Copy", "Cancel"}, 1, -1, 0},
        {QString(), "Delete", {"Copy"}, {"Delete", "Copy"}, -1, 0, 1},
        {"Cancel", QString(), {}, {"Cancel"}, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titles.join(',').toStdString());
        // Declared before the sheet, so the sheet is destroyed first and leaves its parent. The
        // other way round, the owner would delete an object on the stack.
        QObject owner;
        ActionSheet sheet("Title", nullptr, c.cancel, c.destructive, c.others, &owner);
        QStringList titles;
        for (int i = 0; i < sheet.numberOfButtons(); ++i)
            titles << sheet.buttonTitleAtIndex(i);
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(sheet.cancelButtonIndex(), c.cancelIndex);
        EXPECT_EQ(sheet.destructiveButtonIndex(), c.destructiveIndex);
        EXPECT_EQ(sheet.firstOtherButtonIndex(), c.firstOther);
    }
}

TEST_F(UiAlertTest, ActionSheetReportsTappedIndexAndTapBesideIsCancel)
{
    ActionSheet sheet("Photo", &delegate, "Cancel", "Delete Photo", {"Take Photo", "Choose Photo"}, &window);
    sheet.showInView(window.rootViewController()->view());
    ASSERT_TRUE(ActionSheet::visibleSheets().contains(&sheet));
    // On a phone the sheet sits at the bottom of the window.
    const QRect panel = sheet.panel()->geometry();
    // The top edge must lie below the upper third of the window; the tap beside the panel further
    // down relies on that free space.
    EXPECT_GT(panel.top(), window.height() / 3);
    EXPECT_LE(panel.bottom(), window.height());

    // Delete Photo is 0, Take Photo 1, Choose Photo 2 and Cancel 3.
    WindowTaps::tap(sheet.buttonAt(2));
    EXPECT_EQ(delegate.log, QStringList({"clicked:2", "will:2", "did:2"}));

    delegate.log.clear();
    sheet.showInView(window.rootViewController()->view());
    QWidget* overlay = sheet.panel()->parentWidget();
    // The overlay's top left corner is well above the panel. A tap there counts as a real tap on
    // Cancel, so the log includes "clicked:3".
    WindowTaps::tapAt(overlay, QPoint(5, 5));
    EXPECT_EQ(delegate.log, QStringList({"clicked:3", "will:3", "did:3"}));
    EXPECT_TRUE(ActionSheet::visibleSheets().isEmpty());
}

// On a tablet-sized window a sheet can be tied to a rectangle: it is centred under it rather than
// placed at the bottom.
TEST(UiAlertSheetTest, SheetFromARectSitsNextToIt)
{
    Window window(Window::tabletSize(true));
    window.setRootViewController(new ViewController);
    window.makeKeyAndVisible();
    QWidget* view = window.rootViewController()->view();
    ActionSheet sheet(QString(), nullptr, "Cancel", QString(), {"Open", "Copy"}, &window);
    const QRect anchor(600, 100, 40, 40);
    sheet.showFromRect(anchor, view, true);
    const QRect panel = sheet.panel()->geometry();
    EXPECT_NEAR(panel.center().x(), anchor.center().x(), 1);
    // QRect's bottom() is the last row inside, here 100 + 40 - 1 = 139, so the panel's top has to
    // be from 140 to 168.
    EXPECT_GT(panel.top(), anchor.bottom());
    EXPECT_LT(panel.top(), anchor.bottom() + 30);
}

TEST(UiAlertWindowTest, AlertOnAClosedWindowIsNoLongerShown)
{
    // Declared outside the block, so it can still be asked about the alert after the window is
    // destroyed.
    QPointer<AlertView> alert;
    {
        Window window(Window::phoneSize(false));
        window.show();
        // The alert gets no parent, so the window doesn't own it by construction; it must still go
        // when the window does.
        alert = new AlertView("Notice", QString(), nullptr, "OK");
        alert->show();
        ASSERT_TRUE(alert->isVisible());
    }
    flushDeletes();
    EXPECT_TRUE(alert.isNull());
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
}

// An alert's body and each group of a sheet's buttons hide the rows beneath
// them: only the dimmed backdrop around them lets them through.
TEST_F(UiAlertTest, BodiesHideTheTextBeneath)
{
    auto* rows = new QLabel(window.rootViewController()->view());
    rows->setGeometry(window.rect());
    rows->setStyleSheet("color: white; background: rgb(28,28,28); font-size: 17px;");
    // Fills the label with 24 numbered copies of a line, so there is text under the prompts
    // wherever they appear.
    const auto write = [rows](const QString& word) {
        QStringList lines;
        for (int i = 0; i < 24; ++i)
            lines << word.arg(i);
        rows->setText(lines.join('\n'));
    };
    write("anna.k%1@example.com  Tr0ub4dor&3");
    rows->show();

    // Each function shows one prompt and returns the widgets that must be opaque: the whole panel
    // of an alert, but only the button groups of a sheet, since the backdrop shows between them.
    const std::function<QList<QWidget*>()> prompts[] = {
        [] {
            auto* alert = new AlertView("Notice", "Are you sure to delete this item?", nullptr, "Cancel", {"Delete"});
            alert->show();
            return QList<QWidget*>{alert->panel()};
        },
        [this] {
            auto* sheet = new ActionSheet("", nullptr, "Cancel", "Delete", {"Copy"});
            sheet->showInView(window.rootViewController()->view());
            return sheet->panel()->findChildren<QWidget*>("sheetGroup");
        },
    };
    for (const auto& show : prompts) {
        const QList<QWidget*> bodies = show();
        ASSERT_FALSE(bodies.isEmpty());
        QCoreApplication::processEvents();
        for (QWidget* body : bodies) {
            // Inside the rounded corners.
            const QRect area = PixelChecks::areaIn(body, &window).adjusted(8, 8, -8, -8);
            // The rows are rewritten while the area is watched; a body that lets anything through
            // would change with them.
            EXPECT_TRUE(PixelChecks::hidesChangesBeneath(&window, area, [&] { write("PASSWORD %1 shown through"); }, 0));
            // Puts the first text back, so each body is checked against the same change.
            write("anna.k%1@example.com  Tr0ub4dor&3");
        }
        // The prompts were kept in no variable, so they are found through the static lists. They
        // have to go before the next one is shown, or it would be checked with another prompt in
        // the picture. For the sheet index 0 is Delete, which does nothing here as there is no
        // delegate.
        for (AlertView* alert : AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(0, false);
        for (ActionSheet* sheet : ActionSheet::visibleSheets())
            sheet->dismissWithClickedButtonIndex(0, false);
    }
}
