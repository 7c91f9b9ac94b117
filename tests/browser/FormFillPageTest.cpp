// The fill scripts in the real web engine, on pages served from 127.0.0.1:
// what each page shows afterwards and what reached the server.
#include "BrowserFixture.h"

#include "browser/FormFill.h"

namespace {

// The search form comes first, so code that simply takes the first form or the first text input
// gets caught. The button named submit makes form.submit in the page yield that button instead of
// the method.
const QString kLoginForm = QStringLiteral(R"(
<form id=search action="/search" method=get><input type=text name=q id=q></form>
<form id=login action="/done" method=post>
  <input type=text name=username id=u>
  <input type=password name=password id=p>
  <input type=password name=pwd_hidden id=hiddenp style="display:none">
  <input type=password name=pwd_off id=offp disabled>
  <input type=TEXT name=user_caps id=caps>
  <input type=submit name=submit value=Go>
</form>)");

// A test sets up pages on the server, loads one, fills it from a stored item, and then reads
// inputs by id or asks the server what was posted.
class FormFillPageTest : public BrowserFixture
{
protected:
    void SetUp() override
    {
        view = std::make_unique<platform::WebView>();
        view->setDelegate(&loads);
        view->resize(600, 800);
        view->show();
    }

    bool load(const QString& path)
    {
        // The counters run on through the whole test, so the wait compares with their sum before
        // the request. The failure count is not reset either: one failed load makes every later
        // call return false too.
        const int before = loads.finished + loads.failed;
        view->loadRequest(server.url(path));
        return QTest::qWaitFor([&] { return loads.finished + loads.failed > before; }, kPageTimeout)
               && loads.failed == 0;
    }

    // Fills item and waits until the page has run the fill.
    bool fill(const std::shared_ptr<Logitem>& item, qint64 mode, bool submit)
    {
        // False means either that the fill was refused at once or that its callback did not come
        // within kPageTimeout.
        bool done = false;
        if (!formFill.doFill_Logitem_mode_doWebView_isSubmit(item, mode, view.get(), submit, [&] { done = true; }))
            return false;
        return QTest::qWaitFor([&] { return done; }, kPageTimeout);
    }

    QString value(const QString& id) { return valueOf(view.get(), id); }

    FormFill formFill{store.core()};
    LoadCounter loads;
    // Declared after loads so that it is destroyed first: the view keeps a pointer to loads as its
    // delegate.
    std::unique_ptr<platform::WebView> view;
};

TEST_F(FormFillPageTest, LoginFillsLiveInputsAndSubmitsTheLoginFormNotTheFirstForm)
{
    server.setPage("/login", html("Login", kLoginForm));
    server.setPage("/done", html("Welcome", ""));
    ASSERT_TRUE(load("/login"));
    auto item = addItem(website, "Bank", {{"Login", "ann"}, {"Password", "s3cret"}});

    // Filled without submitting first, because the inputs can only be read while the login page is
    // still shown.
    ASSERT_TRUE(fill(item, 0, false));
    EXPECT_EQ(value("u"), "ann");
    EXPECT_EQ(value("p"), "s3cret");
    EXPECT_EQ(value("q"), "") << "a search input is no user-name input";
    EXPECT_EQ(value("hiddenp"), "") << "an input nobody sees is not filled";
    EXPECT_EQ(value("offp"), "") << "a disabled input is not filled";
    EXPECT_EQ(value("caps"), "") << "the type is compared as written";

    ASSERT_TRUE(fill(item, 0, true));
    // The callback of fill tells that the script ran, not that the post arrived, so the server is
    // polled separately.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/done") == 1; }, kPageTimeout));
    // The hidden input and user_caps are sent empty, which shows again that they were not filled.
    // Disabled inputs are never part of a form post, so pwd_off is missing. The button's
    // "submit=Go" is missing too, as no click on it sent the form.
    EXPECT_EQ(server.lastBody("/done"), "username=ann&password=s3cret&pwd_hidden=&user_caps=")
        << "the login form went, although an input named submit hides its own submit";
    EXPECT_EQ(server.hits("/search?q="), 0);
}

TEST_F(FormFillPageTest, ValuesReachThePageExactlyWhateverTheyHoldAndThePageCannotSeeThem)
{
    // The page names globals like the script's parts and looks for the
    // values afterwards.
    server.setPage("/trap", html("Trap", kLoginForm + R"(
<script>
  var user = 'page', password = 'page', slots = null, mode = 'page', submit = 'page';
  window.HTMLFormElement = null;
  window.seen = () => Object.getOwnPropertyNames(window).filter((name) => {
      try { const v = window[name]; return typeof v === 'string' && v.includes('O\'Br'); } catch (e) { return false; }
  }).join(',');
</script>)"));
    ASSERT_TRUE(load("/trap"));
    // Holds what could break out of a script literal: both kinds of quotes, a backslash followed
    // by the letter n, a closing script tag, a lone backslash and the two Unicode line separators.
    const QString tricky = QStringLiteral("O'Brien \"x\" \\n</script><b>\\ \u2028\u2029");
    auto item = addItem(website, "Tricky", {{"username", tricky}, {"password", "line1\nline2"}});

    ASSERT_TRUE(fill(item, 0, false));
    EXPECT_EQ(value("u"), tricky);
    EXPECT_EQ(value("p"), "line1line2") << "a password input drops line breaks; the script still ran";
    // The page's own globals must survive the fill. Had the script declared or assigned these
    // names in the page's world, at least one "page" would be replaced.
    EXPECT_EQ(view->stringByEvaluatingJavaScriptFromString("[user, password, mode, submit].join()"),
              "page,page,page,page");
    // The page's function lists the window properties whose text contains O'Br, the start of the
    // user name. An empty list means the fill left no such global behind.
    EXPECT_EQ(view->stringByEvaluatingJavaScriptFromString("window.seen()"), "");
}

TEST_F(FormFillPageTest, ChangeStrMakesLiteralsThatReadBackAsTheText)
{
    server.setPage("/blank", html("Blank", ""));
    ASSERT_TRUE(load("/blank"));
    const QStringList texts = {
        "plain", "O'Brien", "say \"hi\"", "a\\b", "two\nlines\r\n", "tab\there", "</script><script>alert(1)</script>",
        QString::fromUtf8("sep\u2028par\u2029end"), QString::fromUtf8("ünïcødé €"), QString(QChar(0)) + "nul",
    };
    for (const QString& text : texts) {
        // The result is a complete literal including its quotes, since it is evaluated below as a
        // script of its own.
        const QString literal = FormFill::changeStr(text);
        // A raw line feed would end a quoted literal early, and "</" could close a script element
        // around it, so neither may appear unescaped.
        EXPECT_FALSE(literal.contains('\n') || literal.contains(QChar(0x2028)) || literal.contains("</"))
            << literal.toStdString();
        // Reading the literal back must give the same text, including the last sample, which
        // starts with a NUL character and would come back empty if it were cut there.
        EXPECT_EQ(view->stringByEvaluatingJavaScriptFromString(literal, platform::ScriptWorld::Isolated), text)
            << text.toStdString();
    }
}

TEST_F(FormFillPageTest, LoginInsideAFrameIsFilledAndItsFormSubmitted)
{
    server.setPage("/outer", html("Outer", R"(<iframe id=f src="/inner" width=400 height=300></iframe>)"));
    server.setPage("/inner", html("Inner", R"(<form action="/inner-done" method=post>
        <input type=email name=email id=u><input type=password name=passwd id=p></form>)"));
    server.setPage("/inner-done", html("Done", ""));
    ASSERT_TRUE(load("/outer"));
    // The frame has its own request, so the test makes sure the server has seen it before filling.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/inner") == 1; }, kPageTimeout));
    auto item = addItem(website, "Framed", {{"username", "ann@example.org"}, {"password", "pw"}});

    ASSERT_TRUE(fill(item, 0, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits("/inner-done") == 1; }, kPageTimeout));
    // The form encoding turns "@" into %40; the value in the input is the plain address.
    EXPECT_EQ(server.lastBody("/inner-done"), "email=ann%40example.org&passwd=pw");
}

TEST_F(FormFillPageTest, CardFillsTheFirstAccountOrCardInputOnly)
{
    // The password input comes first and has "card" in its name, so it would win if the type were
    // not checked. The inputs account2 and card3 follow CardNumber and stay empty once that one
    // has taken the number.
    server.setPage("/pay", html("Pay", R"(<input type=text name=q id=q>
        <input type=password name=cardpin id=pin><input type=text name=CardNumber id=c>
        <input type=text id=account2><input name=card3 id=untyped>)"));
    ASSERT_TRUE(load("/pay"));
    auto item = addItem(card, "Visa", {{"Name on Card", "Ann"}, {"Card No.", "4111 1111"}});

    ASSERT_TRUE(fill(item, 1, true));
    // The number arrives with its blank, just as it is stored.
    EXPECT_EQ(value("c"), "4111 1111");
    EXPECT_EQ(value("account2"), "");
    EXPECT_EQ(value("pin"), "");
    EXPECT_EQ(value("untyped"), "");
}

TEST_F(FormFillPageTest, ContactFillsEveryInputByTheFirstMatchingWordGroup)
{
    // Some names fit two groups, so the order of the groups decides: mobilephone takes the mobile
    // number 0700 and not the phone number 0200, and emailaddress takes the mail address and not
    // "1 Road". The name first_name fits no group, and the password input is skipped although its
    // name contains "address".
    server.setPage("/signup", html("Sign up", R"(<form action="/signup-done" method=post>
        <input type=text name=firstName id=first><input type=text name=first_name id=first2>
        <input type=text name=LastName id=last><input type=email name=emailaddress id=mail>
        <input type=text name=mobilephone id=mobile><input type=text name=homephone id=phone>
        <input type=text name=login id=login><input type=text name=jobtitle id=job>
        <input type=password name=address id=pwaddress></form>)"));
    ASSERT_TRUE(load("/signup"));
    // There is no "Email" field, so the expected "ann@work" also covers the fallback to the work
    // value on a real page.
    auto item = addItem(contact, "Ann", {{"First Name", "Ann"}, {"Last Name", "Lee"}, {"Work Email", "ann@work"},
                                         {"Mobile", "0700"}, {"Phone", "0200"}, {"Default Login", "annlee"},
                                         {"Job Title", "Pilot"}, {"Address", "1 Road"}});

    // Submitting is requested on purpose, so that the last check shows the contact mode ignoring
    // it.
    ASSERT_TRUE(fill(item, 2, true));
    const QList<std::pair<QString, QString>> expected = {
        {"first", "Ann"},  {"first2", ""},      {"last", "Lee"},    {"mail", "ann@work"},  {"mobile", "0700"},
        {"phone", "0200"}, {"login", "annlee"}, {"job", "Pilot"}, {"pwaddress", ""},
    };
    for (const auto& [id, text] : expected)
        EXPECT_EQ(value(id), text) << id.toStdString();
    EXPECT_EQ(server.hits("/signup-done"), 0) << "a contact fill never submits";
}

} // namespace
