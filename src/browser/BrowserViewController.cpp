/*
 * Builds the phone browser's screen and puts a BrowserPage to work on it. loadView creates and
 * places the widgets, then viewDidLoad hands them to the page together with this object as its
 * presenter. Calls from outside go through page() to the page; the page calls back here to present
 * panels, show the action sheet and report a new web view, which then gets the swipe recognizer.
 */
#include "browser/BrowserViewController.h"

#include "shared/BrowserContext.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "platform/web/PanGestureRecognizer.h"
#include "platform/web/WebView.h"

namespace {

constexpr int kPhoneBarHeight = 44;
constexpr int kPhoneFieldHeight = 30;

} // namespace

BrowserViewController::BrowserViewController(BrowserContext& context, QObject* parent)
    : BrowserScreen(parent)
    , m_context(context)
{
}

BrowserViewController::~BrowserViewController() = default;

void BrowserViewController::loadView()
{
    auto* root = platform::Color::filledView(nullptr, platform::Color::grey(28));
    const platform::Window* window = platform::Window::current();
    root->resize(window ? window->pointSize() : platform::Window::phoneSize(false));

    naviView = platform::Color::filledView(root, platform::Color::grey(38));
    closeBtn = BrowserControls::barButton(QStringLiteral("web_close.png"), QStringLiteral("closeBtn"), naviView);
    goField = new platform::TextField(naviView);
    goField->setObjectName(QStringLiteral("goField"));
    // Made without a parent and not placed by layOut; it goes to the page with the other controls.
    stopReloadButton = new platform::Button;
    stopReloadButton->setObjectName(QStringLiteral("stopReloadButton"));

    m_webHolder = platform::Color::filledView(root, platform::Color::white());
    m_toolbar = platform::Color::filledView(root, platform::Color::grey(38));
    backWebBtn = BrowserControls::barButton(QStringLiteral("web_back.png"), QStringLiteral("backWebBtn"), m_toolbar);
    forwardWebBtn = BrowserControls::barButton(QStringLiteral("web_forward.png"), QStringLiteral("forwardWebBtn"), m_toolbar);
    bookmarkBtn = BrowserControls::barButton(QStringLiteral("web_bookmarks.png"), QStringLiteral("bookmarkBtn"), m_toolbar);
    editFillBtn = BrowserControls::barButton(QStringLiteral("web_fill.png"), QStringLiteral("editFillBtn"), m_toolbar);
    actionBtn = BrowserControls::barButton(QStringLiteral("web_action.png"), QStringLiteral("actionBtn"), m_toolbar);
    connect(closeBtn, &platform::Button::clicked, this, &BrowserViewController::dismiss);
    // Has to come before layOut, which takes its size from view().
    setView(root);
    layOut();
}

void BrowserViewController::viewDidLoad()
{
    // The braces fill the page's controls by position, and the last six are all buttons, so a
    // swapped pair would still compile.
    m_page = new BrowserPage(m_context, *this, this,
                             {m_webHolder, goField, stopReloadButton, backWebBtn, forwardWebBtn, actionBtn, editFillBtn,
                              bookmarkBtn});
}

BrowserPage* BrowserViewController::page()
{
    // Called for its effect: the first use loads the screen, and viewDidLoad then sets m_page.
    view();
    return m_page;
}

void BrowserViewController::viewWillAppear(bool)
{
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void BrowserViewController::viewDidLayoutSubviews()
{
    layOut();
}

// On a 320 by 480 view the field is 268 wide, the page gets 392 in height between the two bars,
// and each of the five tools is 64 wide. The division drops the remainder: at 414 a tool is 82
// wide and 4 points stay free on the right.
void BrowserViewController::layOut()
{
    const QSize size = view()->size();
    naviView->setGeometry(0, 0, size.width(), kPhoneBarHeight);
    closeBtn->setGeometry(0, 0, kPhoneBarHeight, kPhoneBarHeight);
    goField->setGeometry(kPhoneBarHeight, (kPhoneBarHeight - kPhoneFieldHeight) / 2, size.width() - kPhoneBarHeight - 8, kPhoneFieldHeight);
    m_webHolder->setGeometry(0, kPhoneBarHeight, size.width(), size.height() - 2 * kPhoneBarHeight);
    m_toolbar->setGeometry(0, size.height() - kPhoneBarHeight, size.width(), kPhoneBarHeight);
    const QList<platform::Button*> tools{backWebBtn, forwardWebBtn, bookmarkBtn, editFillBtn, actionBtn};
    const int step = size.width() / int(tools.size());
    for (int i = 0; i < tools.size(); ++i)
        tools[i]->setGeometry(i * step, 0, step, kPhoneBarHeight);
}

void BrowserViewController::dismiss()
{
    goField->resignFirstResponder();
    // Focus may sit in a widget other than the address field, so that one is cleared too.
    if (QWidget* focused = view()->focusWidget())
        focused->clearFocus();
    page()->forgetFills();
    if (m_context.closeBrowser)
        m_context.closeBrowser();
}

void BrowserViewController::webViewMade(platform::WebView* webView)
{
    // The web view is the parent, so the recognizer goes away with it and a new web view gets its
    // own.
    auto* pan = new platform::PanGestureRecognizer(webView);
    // A mouse drag selects text or scrolls the page; only a finger swipes.
    pan->setAllowedTouchTypes(platform::GestureRecognizer::TouchType::Direct);
    connect(pan, &platform::GestureRecognizer::recognized, this, &BrowserViewController::webView_pan);
}

void BrowserViewController::webView_pan(platform::GestureRecognizer* recognizer)
{
    using State = platform::GestureRecognizer::State;
    // Acts once per swipe, when it ends or is cancelled, and not on each movement.
    if (recognizer->state() != State::Ended && recognizer->state() != State::Cancelled)
        return;
    const double velocity = static_cast<platform::PanGestureRecognizer*>(recognizer)->velocityInView().x();
    // Only the sign of the horizontal speed counts; zero goes the forward way. A swipe right with
    // back disabled does nothing.
    if (velocity > 0) {
        if (backWebBtn->isEnabled())
            page()->goBack();
    } else if (forwardWebBtn->isEnabled()) {
        page()->goForward();
    }
}

void BrowserViewController::showPanel(Panel, platform::NavigationController* stack)
{
    presentViewController(stack, true);
}

void BrowserViewController::closePanel(Panel)
{
    // The phone presents one panel at a time, so whichever is up is closed without looking at the
    // kind.
    if (presentedViewController())
        dismissViewController(true);
}

void BrowserViewController::showActionSheet(platform::ActionSheet* sheet)
{
    sheet->showInView(view());
}
