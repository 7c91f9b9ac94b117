/*
 * Ties the toolbar, the address field and the web view together and carries a login pick into the
 * page. User actions start loads, and the web view's callbacks then refresh the buttons and the
 * address. For a fill, fillLogitemBtn opens the picker, saveFillLogItem_indexMode receives the
 * pick, fillPickedItem checks it against the page's site, and fillPick runs it and records it in
 * m_fills. Each finished load then asks m_fills whether another step is due. m_urlToLoad holds the
 * address handed in and later the last one that finished loading.
 */
#include "browser/BrowserPage.h"

#include "shared/BrowserContext.h"
#include "browser/BrowserRules.h"
#include "browser/FillLogItemController.h"
#include "browser/FillSiteCheck.h"
#include "browser/SiteDomain.h"
#include "browser/LinkHitTest.h"
#include "browser/PanelFocus.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/web/LongPressGestureRecognizer.h"
#include "platform/web/PrintInteractionController.h"
#include "platform/web/WebView.h"
#include "shared/AlertRegistry.h"

#include <QVBoxLayout>

platform::Button* BrowserControls::barButton(const QString& image, const QString& name, QWidget* parent)
{
    auto* button = new platform::Button(parent);
    button->setObjectName(name);
    button->setImage(platform::Image::named(image));
    return button;
}

// The screen becomes the QObject parent and so owns the page, while context and presenter are held
// by reference and must outlive it. The address field and the buttons used here must already
// exist. No web view is made yet.
BrowserPage::BrowserPage(BrowserContext& context, BrowserPresenter& presenter, platform::ViewController* screen,
                         const BrowserControls& controls)
    : QObject(screen)
    , m_context(context)
    , m_presenter(presenter)
    , m_screen(screen)
    , m_controls(controls)
    , m_formFill(context.screens.core)
    , m_hitTestScriptPath(LinkHitTest::defaultScriptPath())
{
    platform::TextField* address = m_controls.address;
    address->setDelegate(this);
    address->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoPredictiveText);
    address->setText(QString());

    platform::Button* stopReload = m_controls.stopReload;
    stopReload->resize(26, 30);
    stopReload->setImage(platform::Image::named(QStringLiteral("reload.png")));
    // The same picture for both states, so a press does not change it; updateLoadingStatus sets
    // the pair together too.
    stopReload->setImage(platform::Image::named(QStringLiteral("reload.png")), platform::Button::State::Highlighted);
    // A press on it reloads or stops and leaves the address as it was.
    address->setRightView(stopReload);
    address->setRightViewMode(platform::TextField::ViewMode::UnlessEditing);

    showAddressEditing();

    connect(stopReload, &platform::Button::clicked, this, &BrowserPage::reloadOrStop);
    connect(m_controls.back, &platform::Button::clicked, this, &BrowserPage::goBack);
    connect(m_controls.forward, &platform::Button::clicked, this, &BrowserPage::goForward);
    connect(m_controls.action, &platform::Button::clicked, this, &BrowserPage::actionButton);
    connect(m_controls.fill, &platform::Button::clicked, this, &BrowserPage::fillLogitemBtn);
    connect(m_controls.bookmarks, &platform::Button::clicked, this, &BrowserPage::viewBookmark);
}

BrowserPage::~BrowserPage() = default;

platform::WebView* BrowserPage::webView()
{
    // The first call makes the view and later calls return it. Methods that should not start the
    // web engine merely to look at it, such as pageTitle and updateLocationField, test m_webView
    // instead of calling this.
    if (m_webView)
        return m_webView;
    m_webView = new platform::WebView(m_controls.webHolder);
    auto* layout = new QVBoxLayout(m_controls.webHolder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webView);
    // Set before the view is handed out, so the callbacks of the very first load arrive here.
    m_webView->setDelegate(this);

    auto* longPress = new platform::LongPressGestureRecognizer(m_webView);
    longPress->setMinimumPressDuration(longPressDuration);
    longPress->setAllowableMovement(longPressMovement);
    longPress->setCancelsTouchesInView(true); // a long press on a link does not follow it
    connect(longPress, &platform::GestureRecognizer::recognized, this, &BrowserPage::longPressRecognized);
    m_presenter.webViewMade(m_webView);
    return m_webView;
}

void BrowserPage::setURL(const QUrl& url)
{
    // When handedAddress gives nothing, the address set earlier stays.
    if (const auto address = BrowserRules::handedAddress(url))
        m_urlToLoad = *address;
}

void BrowserPage::setCurrent_logitem(const std::shared_ptr<Logitem>& item)
{
    // Passes on the mode and address as they are at this moment, so setSelectMode and setURL have
    // to be called before it.
    m_fills.handOver(item, m_selectMode, m_urlToLoad);
}

void BrowserPage::initWeb()
{
    // A sheet still open from before is closed as if cancelled, without animation. Either pointer
    // may be null.
    for (platform::ActionSheet* sheet : {m_actionSheet.data(), m_longPressSheet.data()}) {
        if (sheet && sheet->isVisible())
            sheet->dismissWithClickedButtonIndex(sheet->cancelButtonIndex(), false);
    }
    // Called for its effect: from here on the web view exists.
    webView();
    updateLoadingStatus();
    // An address to load wins. Since webViewDidFinishLoad keeps m_urlToLoad current, showing the
    // page again loads the last finished address. Without one, an empty field gets the keyboard,
    // and a field with text is left alone.
    if (!m_urlToLoad.isEmpty())
        loadURL(m_urlToLoad);
    else if (m_controls.address->text().isEmpty())
        m_controls.address->becomeFirstResponder();
}

void BrowserPage::loadURL(const QUrl& url)
{
    // Shows the requested address at once; updateLocationField later puts in the one the page
    // really ended at, for instance after a redirect.
    m_controls.address->showText(url.toString());
    webView()->loadRequest(url);
}

std::optional<QUrl> BrowserPage::url() const
{
    return BrowserRules::addressFromText(m_controls.address->text());
}

QString BrowserPage::pageTitle()
{
    if (!m_webView)
        return {};
    return m_webView->stringByEvaluatingJavaScriptFromString(QStringLiteral("document.title"),
                                                             platform::ScriptWorld::Isolated);
}

void BrowserPage::goBack()
{
    m_presenter.willAct(BrowserPresenter::Action::Back);
    webView()->goBack();
    // The step back has only been started here, so the address is read after refreshDelay, not
    // immediately.
    scheduleLocationRefresh();
}

void BrowserPage::goForward()
{
    m_presenter.willAct(BrowserPresenter::Action::Forward);
    webView()->goForward();
    scheduleLocationRefresh();
}

void BrowserPage::reloadOrStop()
{
    // The call makes the view if needed, which is why both branches can use m_webView directly.
    if (webView()->isLoading())
        m_webView->stopLoading();
    else
        m_webView->reload();
}

void BrowserPage::fillLogitemBtn()
{
    m_presenter.willAct(BrowserPresenter::Action::Fill);
    auto* picker = new FillLogItemController(m_context);
    picker->setDelegate(this);
    showPanel(BrowserPresenter::Panel::Fill, picker);
}

void BrowserPage::showPanel(BrowserPresenter::Panel panel, platform::ViewController* screen)
{
    auto* stack = new platform::NavigationController(screen);
    // Comes before the panel is shown, while the keyboard is still at the place it has to return
    // to.
    new PanelFocus(stack->view());
    m_presenter.showPanel(panel, stack);
}

void BrowserPage::saveFillLogItem_indexMode(const std::shared_ptr<Logitem>& item, qint64 indexMode)
{
    // The picker closes first, so a question raised by the fill does not compete with an open
    // panel.
    m_presenter.closePanel(BrowserPresenter::Panel::Fill);
    fillPickedItem(item, indexMode);
}

void BrowserPage::fillPickedItem(const std::shared_ptr<Logitem>& item, qint64 mode)
{
    if (!item)
        return;
    // Read once, so that the site check, the question and an immediate fill all concern the same
    // address.
    const QUrl page = webView()->url();
    const auto fields = m_context.screens.core.items().doGetLogPropertyByLogItem(item, false);
    const QStringList sites = FillSiteCheck::itemSites(fields, m_context.screens.core.session().Tarnel());
    const auto question = FillSiteCheck::question(fillModeOf(mode), sites, page);
    // No question means the fill may go ahead without asking.
    if (!question) {
        fillPick(item, mode, page);
        return;
    }
    // The person's yes is for the site named; a page that has moved on to
    // another site meanwhile is asked about anew.
    auto* alert = new platform::AlertView(*question, QString(), nullptr, QStringLiteral("Cancel"),
                                          {QStringLiteral("Fill")});
    const int fillIndex = alert->firstOtherButtonIndex();
    // Only the site is remembered, not the full address, so moving to another page of that site
    // does not void the answer.
    const QString askedSite = SiteDomain::of(page);
    // The lambda holds its own share of the item, keeping it alive while the alert is open. With
    // this as context object, the connection ends if the page is destroyed first.
    connect(alert, &platform::AlertView::dismissed, this, [this, item, mode, fillIndex, askedSite](int index) {
        if (index != fillIndex)
            return;
        // The page may have changed while the alert was open, so its address is read again. If the
        // question was about one.example and the page is still there, the fill runs; if it is now
        // at two.example, fillPickedItem starts over with the new site.
        const QUrl now = webView()->url();
        if (SiteDomain::of(now) == askedSite)
            fillPick(item, mode, now);
        else
            fillPickedItem(item, mode);
    });
    alert->show();
    m_context.screens.alerts.setClose_PopView(alert);
}

void BrowserPage::fillPick(const std::shared_ptr<Logitem>& item, qint64 mode, const QUrl& page)
{
    // The mode is kept in the member as well, where a later setCurrent_logitem picks it up.
    m_selectMode = mode;
    fill(item, m_selectMode, true);
    // Records the pick with the address it was made for, so that loadFinished can judge later
    // loads against it.
    m_fills.picked(item, m_selectMode, page);
}

void BrowserPage::fill(const std::shared_ptr<Logitem>& item, qint64 mode, bool isSubmit)
{
    // The callback may run after this page is gone; the guarded pointer is null then and no signal
    // is sent.
    QPointer<BrowserPage> self(this);
    m_formFill.doFill_Logitem_mode_doWebView_isSubmit(item, mode, webView(), isSubmit, [self] {
        if (self)
            emit self->pageFilled();
    });
}

void BrowserPage::updateLoadingStatus()
{
    // Without a web view the page counts as idle and without history: the button shows reload, and
    // back and forward are disabled.
    const bool loading = m_webView && m_webView->isLoading();
    const platform::Image image = platform::Image::named(loading ? QStringLiteral("stop.png") : QStringLiteral("reload.png"));
    m_controls.stopReload->setImage(image);
    m_controls.stopReload->setImage(image, platform::Button::State::Highlighted);
    const bool canGoBack = m_webView && m_webView->canGoBack();
    const bool canGoForward = m_webView && m_webView->canGoForward();
    m_controls.back->setEnabled(canGoBack);
    // Selected is kept the opposite of enabled, so the two must be changed together.
    m_controls.back->setSelected(!canGoBack);
    m_controls.forward->setEnabled(canGoForward);
    m_controls.forward->setSelected(!canGoForward);
}

void BrowserPage::updateLocationField()
{
    if (!m_webView)
        return;
    const QString shown = m_webView->url().toString();
    // While the web view has no address, the field keeps the text it has.
    if (!shown.isEmpty())
        m_controls.address->showText(shown);
}

void BrowserPage::scheduleLocationRefresh()
{
    m_locationRefresh = platform::Timer::scheduled(refreshDelay, false, [this] { updateLocationField(); });
}

void BrowserPage::scheduleRefresh()
{
    scheduleLocationRefresh();
    // A timer apart from the address one, because goBack and goForward refresh the address alone.
    m_statusRefresh = platform::Timer::scheduled(refreshDelay, false, [this] { updateLoadingStatus(); });
}

bool BrowserPage::webView_shouldStartLoadWithRequest_navigationType(platform::WebView*, const QUrl& request,
                                                                    platform::WebViewNavigationType)
{
    return BrowserRules::shouldStartLoad(request);
}

void BrowserPage::webViewDidStartLoad(platform::WebView*)
{
    // Only the buttons change at the start; the address field waits for the load to finish or
    // fail.
    updateLoadingStatus();
}

void BrowserPage::webViewDidFinishLoad(platform::WebView* webView)
{
    scheduleRefresh();
    // Remembered for the next initWeb, replacing the address first handed in.
    m_urlToLoad = webView->url();
    // Most of the decision lies in m_fills: it returns a step only when one is due for this
    // address. The step says itself whether to submit, whereas fillPick always submits.
    if (const auto step = m_fills.loadFinished(webView->url()))
        fill(step->item, step->mode, step->isSubmit);
}

void BrowserPage::webView_didFailLoadWithError(platform::WebView*, const platform::URLError& error)
{
    // Some failures give no message and raise no alert. The refresh below runs in either case, so
    // the stop picture does not stay after a failed load.
    if (const auto message = BrowserRules::failureMessage(error))
        showAlert(QStringLiteral("Error"), *message);
    scheduleRefresh();
}

void BrowserPage::showAlert(const QString& title, const QString& message)
{
    auto* alert = new platform::AlertView(title, message, nullptr, QStringLiteral("OK"));
    alert->show();
    m_context.screens.alerts.setClose_PopView(alert);
}

void BrowserPage::showAddressEditing()
{
    // While the address is edited its clear button takes the place of the
    // reload-or-stop button.
    m_controls.address->setClearButtonEnabled(m_controls.address->isFirstResponder());
}

void BrowserPage::textFieldDidBeginEditing(platform::TextField*)
{
    showAddressEditing();
}

void BrowserPage::textFieldDidEndEditing(platform::TextField*)
{
    showAddressEditing();
}

bool BrowserPage::textFieldShouldReturn(platform::TextField* textField)
{
    // The text is read before the keyboard is given up, since that ends the edit and brings a call
    // to textFieldDidEndEditing.
    const auto address = BrowserRules::addressFromText(textField->text());
    textField->resignFirstResponder();
    if (address) {
        loadURL(*address);
    } else {
        // Text that does not read as an address is cleared, and an empty address is loaded in
        // place of the current page.
        textField->setText(QString());
        webView()->loadRequest(QUrl());
    }
    return true;
}

void BrowserPage::dissPrint()
{
    if (!m_printInteraction)
        return;
    platform::PrintInteractionController* print = m_printInteraction;
    // Cleared before the dismissal, so a report arriving during it finds no current controller and
    // a second call returns early.
    m_printInteraction = nullptr;
    print->dismissAnimated(true);
}

void BrowserPage::printInteractionControllerDidDismissPrinterOptions(platform::PrintInteractionController* controller)
{
    // A late report from an earlier controller must not clear the pointer to a newer one.
    if (controller == m_printInteraction)
        m_printInteraction = nullptr;
}
