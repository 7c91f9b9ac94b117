// The browser twins on the offscreen platform against local pages: loads,
// errors, the fill picker, the item hand-over and closing.
#include "BrowserScreenFixture.h"

#include "browser/FillLogItemController.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Pasteboard.h"
#include "shared/ShowItemCell.h"

#include "AlertTaps.h"
#include "TableTaps.h"
#include "UrlCatcher.h"

#include <QLabel>
#include <QToolButton>

namespace {

// The field names give the posted body its keys, as in "user=ann&password=pw", while the ids u and
// p are for reading the values back from the page. Posting keeps the values out of the address, so
// the path stays plain "/done".
const QString kLogin = QStringLiteral(R"(<form action="/done" method=post>
  <input type=text name=user id=u><input type=password name=password id=p></form>)");

// The item whose values fill the page, and the address it is for.
class BrowserHandOverTest : public BrowserScreenTest
{
protected:
    void SetUp() override
    {
        BrowserScreenTest::SetUp();
        server.setPage("/login", html("Login", kLogin));
        // The page after the submit carries the same form, so a second fill, and a second submit
        // if one happened, would both be noticed.
        server.setPage("/done", html("Done", kLogin));
        // The item has no address field of its own: in the hand-over tests the address comes only
        // from handOver.
        bank = addItem(website, "Bank", {{"Login", "ann"}, {"Password", "pw"}});
    }

    QString fieldValue(const QString& id) { return valueOf(page->webView(), id); }

    std::shared_ptr<Logitem> bank;
};

TEST_P(BrowserScreenTest, TypedAddressLoadsWithHttpAndTheFieldFollowsThePage)
{
    server.setPage("/a", html("Page A", R"(<a id=next href="/b">next</a>)"));
    server.setPage("/b", html("Page B", ""));
    platform::TextField* field = page->controls().address;
    page->initWeb();
    EXPECT_TRUE(field->isFirstResponder()) << "an empty browser asks for an address";

    const QString typed = server.url("/a").toString().mid(QStringLiteral("http://").size());
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pageTitle() == "Page A"; }, kPageTimeout));
    EXPECT_EQ(page->webView()->url(), server.url("/a"));

    page->loadURL(server.url("/b"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pageTitle() == "Page B"; }, kPageTimeout));
    // The title can change before the load is over; urlToLoad follows once the browser has heard
    // it finish, and the toolbar check below depends on that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->urlToLoad() == server.url("/b"); }, kPageTimeout));
    // The toolbar and the address field are refreshed refreshDelay after a load, on the platform
    // clock. Moving that clock runs the refresh without a real wait; read earlier, the buttons
    // could still show the previous page's state.
    platform::Clock::advance(BrowserPage::refreshDelay);
    EXPECT_TRUE(page->controls().back->isEnabled());
    EXPECT_FALSE(page->controls().forward->isEnabled());

    tap(page->controls().back);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pageTitle() == "Page A"; }, kPageTimeout));
    platform::Clock::advance(BrowserPage::refreshDelay);
    EXPECT_EQ(field->text(), server.url("/a").toString());
    EXPECT_TRUE(page->controls().forward->isEnabled());

    page->loadURL(QUrl("about:blank"));
    processEvents();
    EXPECT_EQ(page->webView()->url(), server.url("/a")) << "the blank page is never loaded";
}

TEST_P(BrowserScreenTest, AnUnreachableAddressSaysSoAndKeepsTheTypedText)
{
    // A closed port on this machine makes the load fail without needing an outside network.
    const QUrl closed = LoopbackHttpServer::closedPortUrl();
    page->initWeb();
    page->controls().address->setText(closed.toString());
    QTest::keyClick(page->controls().address, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alertMessages().isEmpty(); }, kPageTimeout));
    // Comparing the whole list also proves that the failure raised one alert and not several.
    EXPECT_EQ(alertMessages(), QStringList{"Error|The URL is illegal."});
    // The delayed refresh is run before the field is read, since it is the step that could replace
    // the typed text with another address.
    platform::Clock::advance(BrowserPage::refreshDelay);
    EXPECT_EQ(page->controls().address->text(), closed.toString());
}

TEST_P(BrowserScreenTest, FillPickerListsThreeSectionsWithoutSecretsAndAPickFillsAndSubmits)
{
    server.setPage("/login", html("Login", kLogin));
    server.setPage("/done", html("Done", ""));
    // The password is stored ahead of the login here, and the card number ahead of the name below.
    // A picker that simply showed an item's first field would therefore reveal a secret and fail
    // the check on the rows.
    addItem(website, "alpha", {{"Password", "hunter2", 4}, {"Login", "al"}});
    addItem(website, "Zeta", {{"Login", "zed"}, {"Password", "zpw", 4}});
    addItem(card, "Visa", {{"Card No.", "4111", 3}, {"Name on Card", "Ann"}});
    page->initWeb();
    ASSERT_TRUE(open(server.url("/login")));

    tap(page->controls().fill);
    processEvents();
    auto* picker = window->findChild<FillLogItemController*>();
    ASSERT_TRUE(picker);
    platform::TableView* table = picker->myTableView();
    ASSERT_EQ(table->numberOfSections(), 3);
    QStringList headers;
    for (int section = 0; section < 3; ++section)
        headers << table->headerViewForSection(section)->findChild<QLabel*>("sectionName")->text();
    EXPECT_EQ(headers, (QStringList{"WEBSITE", "CREDIT CARD", "CONTACT"}));
    // The contact category has no items, yet its section is still listed, with no rows.
    EXPECT_EQ(table->numberOfRowsInSection(2), 0);

    QStringList rows;
    for (const auto& [section, row] : QList<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}}) {
        auto* cell = qobject_cast<ShowItemCell*>(table->cellForRowAtIndexPath({section, row}));
        ASSERT_TRUE(cell);
        rows << cell->mainLbel()->text() + ":" + cell->tipLbel()->text();
    }
    // Plain order compares character codes: "Z" (90) comes before "a" (97), so Zeta is first
    // although alpha was added first. A comparison that ignores case would turn the two round.
    EXPECT_EQ(rows, (QStringList{"Zeta:zed", "alpha:al", "Visa:Ann"})) << "plain text order; secrets never shown";

    // Row 0 of the first section is Zeta, which is why zed and zpw are expected in the posted
    // body.
    tapRow(table, 0, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/done") == 1; }, kPageTimeout));
    EXPECT_EQ(server.lastBody("/done"), "user=zed&password=zpw");
    processEvents();
    // The picker sits in a popover on the tablet and is a presented screen on the phone, so its
    // closing is checked in a different place for each.
    if (isTablet())
        EXPECT_FALSE(tablet->itemFillPopoverController()->isPopoverVisible());
    else
        EXPECT_EQ(phone->presentedViewController(), nullptr);
}

TEST_P(BrowserScreenTest, APickerRowsSecondLineTooLongForItEndsWithAnEllipsis)
{
    const QString login = "a.rather.long.login.name.for.one.row@mail.example.org";
    addItem(website, "Long", {{"Login", login}});
    addItem(website, "Short", {{"Login", "sam"}});
    page->initWeb();
    // No page has been loaded: the picker opens over an empty browser too.
    tap(page->controls().fill);
    processEvents();
    auto* picker = window->findChild<FillLogItemController*>();
    ASSERT_TRUE(picker);
    platform::TableView* table = picker->myTableView();
    const auto secondLine = [&](int row) {
        auto* cell = qobject_cast<ShowItemCell*>(table->cellForRowAtIndexPath({0, row}));
        return cell ? cell->tipLbel() : nullptr;
    };
    // Rows are looked up by title, so the test does not depend on how the picker sorts them.
    QLabel* longLine = secondLine(rowNamed<ShowItemCell>(table, "Long")->row);
    ASSERT_TRUE(longLine);
    EXPECT_TRUE(longLine->text().endsWith(QChar(0x2026))) << longLine->text().toStdString();
    // With the ellipsis taken off, what is left must be the unchanged start of the login:
    // "a.rather.lo…" would leave "a.rather.lo".
    EXPECT_TRUE(login.startsWith(longLine->text().chopped(1)));
    // Measured in the label's own font, the shortened text has to fit the width left for it,
    // ellipsis included.
    EXPECT_LE(longLine->fontMetrics().horizontalAdvance(longLine->text()), longLine->contentsRect().width());
    // A text that fits must come through untouched, which shows that shortening happens only when
    // it is needed.
    EXPECT_EQ(secondLine(rowNamed<ShowItemCell>(table, "Short")->row)->text(), "sam");
}

TEST_P(BrowserScreenTest, TheReloadOrStopButtonTakesItsTapAndLeavesTheAddressAsItWas)
{
    server.setPage("/a", html("Page A", ""));
    // A request for this path reaches the server but its load does not finish, which gives the
    // button something to stop.
    server.hold("/slow");
    page->initWeb();
    ASSERT_TRUE(open(server.url("/a")));
    platform::TextField* field = page->controls().address;
    platform::Button* button = page->controls().stopReload;
    WindowTaps::tap(page->webView()); // the empty browser's field gives way to the page
    processEvents();
    ASSERT_FALSE(field->isFirstResponder());

    tap(button);
    // The first hit came from open above, so the second can only be the reload.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/a") == 2; }, kPageTimeout)) << "reloaded";
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_TRUE(WindowTaps::reachable(button));

    page->loadURL(server.url("/slow"));
    // Both conditions matter: the request has to be out and the view still loading, or the next
    // tap would land on the button while it means reload.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/slow") == 1 && page->webView()->isLoading(); },
                                kPageTimeout));
    processEvents();
    tap(button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page->webView()->isLoading(); }, 2000)) << "stopped";
    EXPECT_FALSE(field->isFirstResponder());
    // The count of 2 is unchanged, so the second tap stopped the slow load and did not reload the
    // earlier page.
    EXPECT_EQ(server.hits("/a"), 2);
}

TEST_P(BrowserScreenTest, TheReloadButtonGivesWayToTheClearButtonWhileTheAddressIsEdited)
{
    server.setPage("/a", html("Page A", ""));
    page->initWeb();
    ASSERT_TRUE(open(server.url("/a")));
    platform::TextField* field = page->controls().address;
    WindowTaps::tap(page->webView()); // the empty browser's field gives way to the page
    processEvents();
    platform::Button* reload = page->controls().stopReload;
    // The field's clear button is a tool button among its children, and hidden ones are passed
    // over. The cast on the last line gives both returns the same type, which a lambda without a
    // declared return type requires.
    const auto clearButton = [&] {
        for (QToolButton* button : field->findChildren<QToolButton*>())
            if (button->isVisible())
                return button;
        return static_cast<QToolButton*>(nullptr);
    };
    EXPECT_TRUE(WindowTaps::reachable(reload));
    EXPECT_EQ(clearButton(), nullptr);

    // The tap lands near the left edge, on the text and away from the buttons at the right end.
    WindowTaps::tapAt(field, QPoint(10, field->height() / 2));
    // End drops any selection and moves the cursor behind the text, so the "x" is added to the
    // address instead of replacing it.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, "x");
    processEvents();
    EXPECT_FALSE(WindowTaps::reachable(reload)) << "hidden while the address is edited";
    ASSERT_TRUE(clearButton());
    EXPECT_TRUE(WindowTaps::reachable(clearButton()));

    // The real address is put back before Return; otherwise the edited one, ending in "/ax", would
    // be loaded.
    field->setText(server.url("/a").toString());
    QTest::keyClick(field, Qt::Key_Return);
    processEvents();
    EXPECT_TRUE(WindowTaps::reachable(reload));
    EXPECT_EQ(clearButton(), nullptr);
}

// The action sheet's buttons that hand the page's address on.
class BrowserActionSheetTest : public BrowserScreenTest
{
protected:
    void SetUp() override
    {
        BrowserScreenTest::SetUp();
        server.setPage("/a", html("Page A", ""));
        page->initWeb();
        ASSERT_TRUE(open(server.url("/a")));
        // The delayed refresh runs before the sheet opens, so the address field already shows this
        // page when a button hands the address on. The sheet is left open for the test to press.
        platform::Clock::advance(BrowserPage::refreshDelay);
        tap(page->controls().action);
        processEvents();
    }
};

TEST_P(BrowserActionSheetTest, CopyThisLinkCopiesTheAddressShown)
{
    // A known text goes in first, so a button that copies nothing cannot pass on what was there
    // already.
    platform::Pasteboard::setString("before");
    pressSheetButton(page->actionActionSheet(), "Copy This Link");
    EXPECT_EQ(platform::Pasteboard::string(), server.url("/a").toString());
}

TEST_P(BrowserActionSheetTest, OpenInSafariHandsThePageToTheDesktopsBrowser)
{
    // The catcher has to exist before the tap and outlive it, as the address is handed over during
    // the press. Comparing the whole list demands a single hand-over.
    UrlCatcher catcher;
    pressSheetButton(page->actionActionSheet(), "Open in Safari");
    EXPECT_EQ(catcher.opened, QList<QUrl>{server.url("/a")});
}

TEST_P(BrowserScreenTest, TwoStepLoginFillsTheSecondPageWithoutSubmitting)
{
    // The form is sent with GET, so its value becomes part of the next address. The second page is
    // registered as "/step2?login=ann" and is reached only if the login was really filled in.
    server.setPage("/step1", html("Step 1", R"(<form action="/step2" method=get><input type=text name=login id=u></form>)"));
    server.setPage("/step2?login=ann", html("Step 2", R"(<form action="/end" method=post>
        <input type=password name=password id=p></form>)"));
    auto item = addItem(website, "Two step", {{"Login", "ann"}, {"Password", "pw2"}});
    page->initWeb();
    ASSERT_TRUE(open(server.url("/step1")));

    // Starts the fill directly, without the picker. Step 1 has no password field, so the item has
    // to be kept until the next page loads.
    page->saveFillLogItem_indexMode(item, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return valueOf(page->webView(), "p") == "pw2"; }, kPageTimeout));
    EXPECT_EQ(page->tempLogItem(), nullptr);
    // Something that must not happen gives no event to wait for; the pause leaves a wrong submit
    // time to reach the server before the hits are read.
    QTest::qWait(300);
    EXPECT_EQ(server.hits("/end"), 0) << "the second step does not submit";
}

TEST_P(BrowserHandOverTest, AHandedOverItemFillsThePageOfItsAddressThenWaitsForTheSecondStep)
{
    handOver(server.url("/login"), bank, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/done") == 1; }, kPageTimeout));
    EXPECT_EQ(server.lastBody("/done"), "user=ann&password=pw");
    // The page after the submit is the second step: filled, not submitted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pageTitle() == "Done" && fieldValue("p") == "pw"; }, kPageTimeout));
    // current_logitem is the item handed over and tempLogItem the one kept for a second step. With
    // both empty, a page opened later has nothing to be filled with.
    EXPECT_EQ(page->current_logitem(), nullptr);
    EXPECT_EQ(page->tempLogItem(), nullptr);
}

TEST_P(BrowserHandOverTest, APageOfAnotherHostIsNeverFilled)
{
    // A second loopback address gives a different host on the same machine, so this page does not
    // belong to the address the item was handed over for.
    LoopbackHttpServer other(QHostAddress("127.0.0.2"));
    other.setPage("/login", html("Other", kLogin));
    other.setPage("/done", html("Other done", ""));
    // The move is made by a script on the page and not by the server, so the first page loads on
    // the expected host and then sends the browser elsewhere.
    server.setPage("/go", html("Moving", QStringLiteral("<script>location.href = '%1';</script>")
                                             .arg(other.url("/login").toString())));

    handOver(server.url("/go"), bank, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.hits("/login") == 1; }, kPageTimeout));
    // The fields are read only after the browser has heard this load finish; before that, empty
    // fields would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->urlToLoad() == other.url("/login"); }, kPageTimeout));
    EXPECT_EQ(fieldValue("u"), "");
    EXPECT_EQ(fieldValue("p"), "");
    EXPECT_EQ(other.hits("/done"), 0);
    // The item is dropped, not kept back for a later page that might match.
    EXPECT_EQ(page->current_logitem(), nullptr);
    EXPECT_EQ(page->tempLogItem(), nullptr);
}

// Names under "localhost" reach the loopback server; each is a site of its
// own, and every name below one of them is a host of that site.
TEST_P(BrowserHandOverTest, ARedirectFillsOnAnotherHostOfTheSameSiteButNotOnAnotherSite)
{
    const auto at = [&](const QString& host, const QString& path) {
        QUrl url = server.url(path);
        url.setHost(host);
        return url;
    };
    server.setRedirect("/to-www", at("www.bank.localhost", "/login"));
    // "bankers" begins with "bank", so a check that compared only the start of the names would
    // take this host for the same site.
    server.setRedirect("/to-other", at("bankers.localhost", "/login"));

    handOver(at("bank.localhost", "/to-www"), bank, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/done") == 1; }, kPageTimeout));
    EXPECT_EQ(server.lastBody("/done"), "user=ann&password=pw");
    // Waits for the second step to be over, so that no fill from the first hand-over is still
    // pending when the next one starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pageTitle() == "Done" && fieldValue("p") == "pw"; }, kPageTimeout));
    EXPECT_EQ(page->webView()->url().host(), "www.bank.localhost");

    const QUrl otherSite = at("bankers.localhost", "/login");
    // The start host is the same as before and only the redirect's target differs, so the target
    // alone decides whether the page is filled.
    handOver(at("bank.localhost", "/to-other"), bank, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->urlToLoad() == otherSite; }, kPageTimeout));
    EXPECT_EQ(page->pageTitle(), "Login");
    EXPECT_EQ(fieldValue("u"), "");
    EXPECT_EQ(fieldValue("p"), "");
    EXPECT_EQ(page->current_logitem(), nullptr);
    EXPECT_EQ(page->tempLogItem(), nullptr);
    QTest::qWait(300);
    EXPECT_EQ(server.hits("/done"), 1) << "nothing was submitted to the other site";
}

// A pick from the fill picker, made as a person makes it.
class BrowserPickTest : public BrowserHandOverTest
{
protected:
    QUrl at(const QString& host, const QString& path)
    {
        QUrl url = server.url(path);
        url.setHost(host);
        return url;
    }

    // Opens the fill picker and taps the item of that title.
    void pick(const QString& title)
    {
        tap(page->controls().fill);
        processEvents();
        auto* picker = window->findChild<FillLogItemController*>();
        ASSERT_TRUE(picker);
        // The inherited bank item is in the list as well, so the row is found by its title and not
        // by a fixed position.
        const auto row = rowNamed<ShowItemCell>(picker->myTableView(), title);
        // The row is checked before it is used, as a title that is not listed yields none.
        ASSERT_TRUE(row) << "no item " << title.toStdString();
        tapRow(picker->myTableView(), row->section, row->row);
        processEvents();
    }
};

TEST_P(BrowserPickTest, APickOnAnotherSitesPageAsksFirstAndFillsOnlyOnYes)
{
    addItem(website, "Bank site", {{"Login", "ann"}, {"Password", "pw"},
                                   {"website", at("www.bank.localhost", "/login").toString(), 2}});
    page->initWeb();
    ASSERT_TRUE(open(at("other.localhost", "/login")));

    const QString question = "Fill the login for bank.localhost into other.localhost?";
    pick("Bank site");
    ASSERT_TRUE(AlertTaps::shown(question)) << alertMessages().join(", ").toStdString();
    AlertTaps::answer(question, "Cancel");
    QTest::qWait(300);
    EXPECT_EQ(fieldValue("u"), "");
    EXPECT_EQ(fieldValue("p"), "");
    EXPECT_EQ(page->tempLogItem(), nullptr);

    // The same pick asks again, so the earlier Cancel was not remembered as an answer for this
    // item or this site.
    pick("Bank site");
    AlertTaps::answer(question, "Fill");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/done") == 1; }, kPageTimeout));
    EXPECT_EQ(server.lastBody("/done"), "user=ann&password=pw");
}

TEST_P(BrowserPickTest, APickOnItsOwnSiteOrOfAnItemWithoutAddressFillsAtOnce)
{
    // The address is stored without a scheme and must still be understood. The page opened below
    // is on login.bank.localhost, a host under bank.localhost and so of the same site.
    addItem(website, "Bank site", {{"Login", "ann"}, {"Password", "pw"}, {"website", "bank.localhost", 2}});
    // With no address there is no site to compare, so this item is filled on other.localhost
    // without a question.
    addItem(contact, "Ann", {{"Default Login", "ann.c"}});
    page->initWeb();
    ASSERT_TRUE(open(at("login.bank.localhost", "/login")));
    pick("Bank site");
    // A question would already be on screen at this point, since pick handles the pending events
    // after its tap.
    EXPECT_EQ(alertMessages(), QStringList());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/done") == 1; }, kPageTimeout));
    EXPECT_EQ(server.lastBody("/done"), "user=ann&password=pw");

    ASSERT_TRUE(open(at("other.localhost", "/login")));
    pick("Ann");
    EXPECT_EQ(alertMessages(), QStringList());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fieldValue("u") == "ann.c"; }, kPageTimeout));
}

TEST_P(BrowserHandOverTest, ClosingTheBrowserDropsEveryPendingFill)
{
    handOver(server.url("/login"), bank, 0);
    // The browser is closed straight after the hand-over with no wait between, so the item is
    // still pending when the close has to drop it.
    if (isTablet())
        tablet->closeDown();
    else
        phone->dismiss();
    EXPECT_EQ(page->current_logitem(), nullptr);

    // The address survives the close and loads again; only the item is gone. Waiting for the
    // finished login page makes sure there were fields that could have been filled.
    page->initWeb();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->urlToLoad() == server.url("/login") && page->pageTitle() == "Login"; },
                                kPageTimeout));
    QTest::qWait(300);
    EXPECT_EQ(fieldValue("u"), "");
    EXPECT_EQ(server.hits("/done"), 0);
}

TEST_P(BrowserHandOverTest, AHandOverKeepsTheModeItCameWithWhenAPickComesBetween)
{
    // One page offers a card field and a login field, so the field that gets a value tells which
    // mode was used. There is no form, so a fill cannot submit and leave the page.
    server.setPage("/pay", html("Pay", R"(<input type=text name=cardnumber id=c><input type=text name=user id=u2>)"));
    auto visa = addItem(card, "Visa", {{"Card No.", "4111"}});
    page->initWeb();
    ASSERT_TRUE(open(server.url("/pay")));

    // These are the steps of handOver without its initWeb, which leaves the hand-over waiting
    // while the pick below runs.
    page->setSelectMode(1);
    page->setURL(server.url("/pay"));
    page->setCurrent_logitem(visa);
    page->saveFillLogItem_indexMode(bank, 0); // a login pick meanwhile
    ASSERT_TRUE(QTest::qWaitFor([&] { return fieldValue("u2") == "ann"; }, kPageTimeout));
    page->initWeb();
    // Mode 1 must have outlasted the pick's mode 0: only then does the card number reach its
    // field.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fieldValue("c") == "4111"; }, kPageTimeout));
}

// Parameterised tests are instantiated per fixture class, and a derived class does not inherit
// this from its base. A new fixture class therefore needs a line of its own here.
INSTANTIATE_TEST_SUITE_P(Devices, BrowserScreenTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);
INSTANTIATE_TEST_SUITE_P(Devices, BrowserActionSheetTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);
INSTANTIATE_TEST_SUITE_P(Devices, BrowserPickTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);
INSTANTIATE_TEST_SUITE_P(Devices, BrowserHandOverTest,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);

} // namespace
