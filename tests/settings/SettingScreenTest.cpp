// The settings screen of both devices: every row reaches its screen or its
// action, the version footer, the feedback mail read back with GMime, the
// update check's alerts, and the more-apps page.
#include "SettingScreenFixture.h"

#include "ParsedMail.h"

#include "settings/Appdate.h"
#include "settings/DeviceModel.h"
#include "settings/FeedbackMail.h"
#include "settings/MoreAppCell.h"
#include "settings/MoreAppController.h"
#include "settings/MoreAppController_ipad.h"
#include "platform/mail/MailProgram.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"

#include "WindowTaps.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTest>

// Covers the rows that push a screen, then the arrows of all six rows, then the row that opens a
// link and leaves the stack alone.
TEST_P(SettingScreenFixture, RowsLeadToTheirScreens)
{
    // "security" and "sync" are the object names given by standIn. "more apps" is only a marker
    // that selects the check by type below.
    const struct
    {
        int section;
        int row;
        const char* screen;
    } pushes[] = {{0, 0, "security"}, {0, 1, "sync"}, {2, 0, "more apps"}};
    for (const auto& push : pushes) {
        tap(push.section, push.row);
        // Two controllers are the root and the pushed screen. With fewer, top() would be the
        // settings screen itself, so the test stops here.
        ASSERT_EQ(nav->viewControllers().size(), 2) << push.screen;
        if (QString(push.screen) == "more apps") {
            EXPECT_TRUE(qobject_cast<MoreAppController*>(top()));
            // The tablet page also passes the cast to MoreAppController above, so this line tells
            // the two apart: the cast must succeed on the tablet and fail on the phone.
            EXPECT_EQ(qobject_cast<MoreAppController_ipad*>(top()) != nullptr, tablet());
        } else {
            EXPECT_EQ(top()->objectName(), push.screen);
        }
        EXPECT_FALSE(table()->myTableView()->indexPathForSelectedRow()) << "the row is deselected";
        // Back to the root, so that the next tap meets the settings table and the count starts
        // from one again.
        nav->popToRootViewController(false);
        settle();
    }
    // Arrows belong to the rows that push a screen: 0/0, 0/1 and 2/0. The other three act in place
    // and have none.
    for (int section = 0; section < 3; ++section)
        for (int row = 0; row < 2; ++row) {
            // Brings the row into view first, since a row off screen may have no cell to ask.
            table()->myTableView()->scrollToRowAtIndexPath({section, row}, platform::TableView::ScrollPosition::None,
                                                           false);
            const bool arrow = table()->myTableView()->cellForRowAtIndexPath({section, row})->accessoryView();
            EXPECT_EQ(arrow, section == 0 || (section == 2 && row == 0)) << section << "/" << row;
        }

    tap(1, 0);
    EXPECT_EQ(links, QStringList{storePage});
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST_P(SettingScreenFixture, TheFooterShowsTheBundleVersionCentred)
{
    QLabel* version = table()->versionLbel();
    ASSERT_TRUE(version);
    EXPECT_EQ(version->text(), "Ver 2.3");
    platform::TableView* list = table()->myTableView();
    // Maps the label's centre into the table's coordinates, so the two can be compared however
    // deep the label is nested. The 2 pixels allow for rounding.
    const QPoint centre = version->mapTo(list, version->rect().center());
    EXPECT_NEAR(centre.x(), list->width() / 2, 2) << "the version sits in the middle of the table";
    EXPECT_TRUE(WindowTaps::reachable(version)) << "it is on view";
}

TEST_P(SettingScreenFixture, FeedbackComposesAFreshMailWithVersionAndDevice)
{
    QStringList handedOver;
    // Who presents the composer at the moment the mail program takes the mail.
    QList<platform::ViewController*> presenters;
    // Stands in for the mail program: it notes the mail's path and presenter and reports success.
    // It refers to the local lists, so it must be removed before they go; the guard below is
    // declared after them and therefore runs first.
    platform::MailProgram::setLauncher([&](const QString& path) {
        handedOver << path;
        presenters << (composer ? composer->presentingViewController() : nullptr);
        return true;
    });
    platform::UserDefaults::standard().setObject(true, "MailCanSend");
    const auto restore = qScopeGuard([] {
        platform::MailProgram::setLauncher({});
        platform::UserDefaults::standard().removeObjectForKey("MailCanSend");
    });

    QList<platform::MailComposeViewController*> composers;
    for (int mail = 0; mail < 2; ++mail) {
        tap(1, 1);
        ASSERT_TRUE(composer);
        composers << composer.data();
        // The hand-over and the dismissal may need both the clock and the event loop. The second
        // settle runs whatever the events in between made due.
        settle();
        QCoreApplication::processEvents();
        settle();
        EXPECT_EQ(composer->presentingViewController(), nullptr) << "the composer is dismissed";
    }
    EXPECT_NE(composers[0], composers[1]) << "a composer is never reused";
    ASSERT_EQ(handedOver.size(), 2);
    // The presenters were noted inside the launcher, while the check in the loop found none
    // afterwards. Together they fix the order: hand over first, dismiss second.
    EXPECT_EQ(presenters, (QList<platform::ViewController*>{nav.data(), nav.data()}))
        << "each composer is presented over the root screen until the mail program has its mail";

    const ParsedMail mail = ParsedMail::parseFile(handedOver.last());
    ASSERT_TRUE(mail.valid);
    EXPECT_EQ(mail.subject, "Velkin Feedback");
    EXPECT_EQ(mail.to, QStringList{"help@velkin.example"});
    EXPECT_TRUE(mail.html.startsWith("<html><body>App: Velkin v2.3<br/>")) << mail.html.toStdString();
    // The system name and version come from the machine running the test, so the expected line is
    // built from DeviceModel. The separator is the full-width colon, not the ASCII one.
    EXPECT_TRUE(mail.html.contains(QStringLiteral("%1\uFF1Av%2<br/>").arg(DeviceModel::systemName(),
                                                                            DeviceModel::systemVersion())))
        << mail.html.toStdString();
    EXPECT_TRUE(mail.html.contains("<br/>Device: " + DeviceModel::platformString() + "<br/>Version Type: FULL<br/>"))
        << mail.html.toStdString();
}

TEST_P(SettingScreenFixture, WithoutAMailProgramNoComposerIsPresented)
{
    platform::UserDefaults::standard().setObject(false, "MailCanSend");
    // These defaults outlive the fixture's own store, so the guard removes the key even when an
    // assertion ends the test early.
    const auto restore = qScopeGuard([] { platform::UserDefaults::standard().removeObjectForKey("MailCanSend"); });
    tap(1, 1);
    platform::AlertView* alert = awaitAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "No Mail Accounts");
    EXPECT_EQ(alert->message(), "Please set up a mail account in order to send mail.");
    // The alert must also be the one held in the shared alert slot, not merely be on screen.
    EXPECT_EQ(parts->alerts.close_PopView(), alert);
    EXPECT_FALSE(composer);
    EXPECT_EQ(nav->presentedViewController(), nullptr);
}

// The store's 2.4 is newer than the bundle's 2.3, so the alert offers a choice. Both answers are
// tried, each after a check of its own.
TEST_P(SettingScreenFixture, UpdateRowOffersANewerVersionAndOpensTheStorePage)
{
    server.setReply(R"({"results":[{"version":"2.4"}]})");
    tap(2, 1);
    platform::AlertView* alert = awaitAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Lastest Versoin 2.4");
    EXPECT_EQ(alert->message(), "Do you want to upgrade?");
    EXPECT_EQ(parts->alerts.close_PopView(), alert);
    WindowTaps::tap(alert->buttonAt(0));
    EXPECT_TRUE(links.isEmpty()) << "Cancel opens nothing";

    // The server still gives the same reply, so a second check brings the offer back, this time to
    // be accepted.
    tap(2, 1);
    alert = awaitAlert();
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->buttonTitleAtIndex(1), "Update");
    WindowTaps::tap(alert->buttonAt(1));
    EXPECT_EQ(links, QStringList{storePage});
}

TEST_P(SettingScreenFixture, UpdateRowSaysCurrentForTheSameOrAnOlderStoreVersion)
{
    // 2.3.0 must count as equal to the bundle's 2.3, although the strings differ; 2.2 is plainly
    // older.
    for (const char* version : {"2.3.0", "2.2"}) {
        // The pieces join to {"results":[{"version":"2.3.0"}]} on the first round.
        server.setReply(QByteArray(R"({"results":[{"version":")") + version + R"("}]})");
        tap(2, 1);
        platform::AlertView* alert = awaitAlert();
        ASSERT_TRUE(alert) << version;
        EXPECT_EQ(alert->title(), "");
        EXPECT_EQ(alert->message(), "This is the latest version.");
        // Without this, the next round's awaitAlert would return at once with the old alert.
        alert->dismissWithClickedButtonIndex(0, false);
    }
}

TEST_P(SettingScreenFixture, OneCheckShowsOneFailureAtMost)
{
    server.setReply("not json");
    tap(2, 1);
    ASSERT_TRUE(awaitAlert());
    // Reports a second failure for the same check by calling the handler directly. The alert count
    // must stay at one.
    logic().appdateFailed_errorStr({}, Appdate::ConnectionFailedText);
    ASSERT_EQ(platform::AlertView::visibleAlerts().size(), 1);
    EXPECT_EQ(platform::AlertView::visibleAlerts()[0]->message(), "The network wrong, Please try again.");
    // Closed so that the alert awaited below can only come from the new check.
    platform::AlertView::visibleAlerts()[0]->dismissWithClickedButtonIndex(0, false);

    tap(2, 1);
    EXPECT_TRUE(awaitAlert()) << "a new check shows its failure again";
}

TEST_P(SettingScreenFixture, MoreAppsListsTheConfiguredAppsAndOpensOnlyWebAddresses)
{
    // Set before the tap that creates the page. This is the address behind the last row, tapped at
    // the end of the test.
    store->core().defaults().setObject(QStringLiteral("javascript:alert(1)"), "MoreAppCardsURL");
    tap(2, 0);
    auto* page = qobject_cast<MoreAppController*>(top());
    ASSERT_TRUE(page);
    // Fills the list a second time, as reopening would; the count must still be three.
    page->initData();
    platform::TableView* list = page->myTableView();
    ASSERT_EQ(list->numberOfRowsInSection(0), 3) << "reopening never doubles the list";

    // Looks the cell up afresh on each call, because scrolling may change which cell serves a row.
    // Gives null if the cell is of another type.
    auto cellAt = [&](int row) {
        list->scrollToRowAtIndexPath({0, row}, platform::TableView::ScrollPosition::None, false);
        return qobject_cast<MoreAppCell*>(list->cellForRowAtIndexPath({0, row}));
    };
    for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(cellAt(row));
        EXPECT_EQ(cellAt(row)->linkBtn()->title(), "Free");
        EXPECT_EQ(cellAt(row)->appNameLbel()->text(), page->appArray()[row].appNameStr);
    }

    // The log may already hold events from earlier, so the checks below compare with this state
    // and not with an empty log.
    const QByteArray logBefore = usageLog();
    tapRow(list, 0, 1);
    EXPECT_TRUE(links.isEmpty()) << "a tap beside the price button opens nothing";
    EXPECT_EQ(usageLog(), logBefore);

    WindowTaps::tap(cellAt(1)->linkBtn());
    EXPECT_EQ(links, QStringList{page->appArray()[1].linkStr});
    EXPECT_EQ(usageLog().count("5_SET_MORE"), logBefore.count("5_SET_MORE") + 1);

    WindowTaps::tap(cellAt(2)->linkBtn());
    // The one link is still that of row 1; row 2 added none.
    EXPECT_EQ(links.size(), 1) << "a configured address of another scheme is not opened";
}

// A suite of its own, so that it can be instantiated for the tablet alone. Its test uses ipad
// directly, which is null on the phone.
class TabletSettingScreen : public SettingScreenFixture
{
};

TEST_P(TabletSettingScreen, OpensCloudSyncAtOnceAndClosesItsPanel)
{
    EXPECT_TRUE(nav->isNavigationBarHidden());
    ipad->pushSyncView();
    EXPECT_EQ(top()->objectName(), "syncCloud");
    EXPECT_FALSE(nav->viewControllers().first()->view()->isVisible()) << "the sync screens cover the settings";
    // Back on the settings, their Done closes the panel.
    nav->popToRootViewController(false);
    settle();
    WindowTaps::tap(ipad->view()->findChild<platform::Button*>("doneBtn"));
    EXPECT_EQ(panelCloses, 1);
}

// Runs each test of the fixture twice, with names that end in /Phone for false and /Tablet for
// true.
INSTANTIATE_TEST_SUITE_P(Devices, SettingScreenFixture, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Tablet" : "Phone"; });
INSTANTIATE_TEST_SUITE_P(Tablet, TabletSettingScreen, ::testing::Values(true));

TEST(DeviceModelNames, KnownIdentifiersGetTheirNamesOthersStayRaw)
{
    // The last three have no name of their own and must come back unchanged, while i386 is renamed
    // to Simulator.
    const std::pair<const char*, const char*> cases[] = {
        {"iPhone3,1", "iPhone 4"}, {"iPad2,3", "iPad 2 (CDMA)"}, {"i386", "Simulator"},
        {"x86_64", "x86_64"},      {"aarch64", "aarch64"},       {"", ""},
    };
    for (const auto& [identifier, name] : cases)
        EXPECT_EQ(DeviceModel::platformString(identifier), name) << identifier;
    // Asks the machine running the test, so only the presence of an identifier can be checked, not
    // its value.
    EXPECT_FALSE(DeviceModel::platform().isEmpty());
}

// The app, system, device and version type lines each end in a break, which makes four. The prompt
// comes last with no break after it, so the user's text can follow on the same line.
TEST(FeedbackMailBody, HoldsFourLinesAndEndsWithTheFeedbackPrompt)
{
    const QString body = FeedbackMail::body("2.3", "Debian GNU/Linux", "12", "x86_64");
    EXPECT_EQ(body, QStringLiteral("<html><body>App: Velkin v2.3<br/>Debian GNU/Linux\uFF1Av12<br/>Device: x86_64<br/>"
                                   "Version Type: FULL<br/>Feedback here: </body></html>"));
    EXPECT_EQ(FeedbackMail::body("2.3", "A<b>", "1", "M&M").count("<br/>"), 4) << "values are escaped";
}
