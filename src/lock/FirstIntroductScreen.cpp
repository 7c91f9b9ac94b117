/*
 * Runs the strip of wizard pages: it turns them by key or scroll, moves the keyboard focus to
 * match, and starts the app from the last page. Every page change goes through the scroll view,
 * whose didScroll signal reaches scrollViewDidScroll(). There the page control still holds the
 * previous page, so comparing it with the new one tells which page is entered or left.
 * buildCommon() has to run before addFormPages(), and both before the strip reaches a form page.
 * The typed texts are judged from the copies in m_logic, not from the fields.
 */
#include "lock/FirstIntroductScreen.h"

#include "lock/LockHost.h"
#include "lock/LockServices.h"
#include "lock/FirstEnterScreen.h"
#include "lock/HintSetScreen.h"
#include "platform/app/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"

#include <QKeyEvent>

FirstIntroductScreen::FirstIntroductScreen(LockServices& lock, QObject* parent)
    : platform::ViewController(parent)
    , m_lock(lock)
{
}

void FirstIntroductScreen::buildCommon(QWidget* view)
{
    m_scrollView = new platform::ScrollView(view);
    m_scrollView->setObjectName("scrollView");
    m_scrollView->setPagingEnabled(true);
    // Drags, key turns and programmatic scrolls all report here, so focus and page control are
    // kept in step in one place.
    connect(m_scrollView, &platform::ScrollView::didScroll, this, &FirstIntroductScreen::scrollViewDidScroll);

    m_pageControl = new platform::PageControl(view);
    m_pageControl->setObjectName("pageControl");
    m_pageControl->setNumberOfPages(FirstIntroductLogic::PageCount);
    m_pageControl->resize(100, 20);

    // The three buttons have no parent yet; they get one when they are placed.
    m_oldUseBtn = new platform::Button;
    m_oldUseBtn->setObjectName("oldUseBtn");
    m_oldUseBtn->setBackgroundImage(platform::Image::named("btn_restore.png"));
    m_oldUseBtn->resize(220, 56);

    m_isScuritBtn = new platform::Button(QStringLiteral("How is my data kept safe?"));
    m_isScuritBtn->setObjectName("isScuritBtn");
    m_isScuritBtn->setTag(0);
    m_isScuritBtn->setTitleColor(platform::Color::rgb(19, 216, 207));
    m_isScuritBtn->setFont(platform::Font::named("HelveticaNeue-Light", 17));
    m_isScuritBtn->resize(240, 44);

    m_startBtn = new platform::Button(QStringLiteral("Start"));
    m_startBtn->setObjectName("startBtn");
    m_startBtn->setTitleColor(platform::Color::white());
    m_startBtn->setBackgroundColor(platform::Color::rgb(19, 176, 168));
    m_startBtn->setFont(platform::Font::named("HelveticaNeue-Medium", 20));
    m_startBtn->resize(220, 56);

    m_keyboardView = view;
    view->setFocusPolicy(Qt::StrongFocus);
    // The buttons need the filter as well, because a focused button receives the key press before
    // the view does.
    for (QWidget* keys : {view, static_cast<QWidget*>(m_oldUseBtn), static_cast<QWidget*>(m_isScuritBtn),
                          static_cast<QWidget*>(m_startBtn)})
        keys->installEventFilter(this);

    m_scuriteIntrView = new QWidget(view);
    m_scuriteIntrView->setObjectName("scuriteIntrView");
    // A plain child widget does not paint its own background; without this the palette colour set
    // below would not show.
    m_scuriteIntrView->setAutoFillBackground(true);
    QPalette palette = m_scuriteIntrView->palette();
    palette.setColor(QPalette::Window, platform::Color::grey(28, 0.95));
    m_scuriteIntrView->setPalette(palette);
}

void FirstIntroductScreen::addFormPages(FirstEnterScreen* firstEnter, HintSetScreen* hint)
{
    m_firstEnterContor = firstEnter;
    m_hintContor = hint;
    // The casts give both pages their common base type, so one loop can add them.
    for (platform::ViewController* page : {static_cast<platform::ViewController*>(firstEnter),
                                           static_cast<platform::ViewController*>(hint)}) {
        addChildViewController(page);
        // The page's view is requested before the page knows its wizard, so building that view
        // must not use the wizard pointer set below.
        m_scrollView->addSubview(page->view());
    }
    firstEnter->setFirstIntroController(this);
    hint->setFirstIntroController(this);
}

void FirstIntroductScreen::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    // Runs at each appearance, not just the first, so an initData() override must cope with being
    // repeated.
    initData();
}

bool FirstIntroductScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_keyboardView && event->type() == QEvent::Show) {
        QWidget* focus = m_keyboardView->window()->focusWidget();
        // Focus already on a child of the view, such as a text field, is left alone; no focus at
        // all, or focus elsewhere in the window, moves to the view.
        if (focus != m_keyboardView && !m_keyboardView->isAncestorOf(focus))
            m_keyboardView->setFocus(Qt::OtherFocusReason);
    } else if (event->type() == QEvent::KeyPress && (watched == m_keyboardView || isPageButton(watched))) {
        // The strip's keys, and a page button's arrows while Tab has left the
        // keys on it: a button would take the arrows for moving the focus.
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Right:
        case Qt::Key_PageDown:
            turnPage(1);
            return true;
        case Qt::Key_Left:
        case Qt::Key_PageUp:
            turnPage(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A page button takes its Return itself.
            if (watched == m_keyboardView && m_pageControl->currentPage() == FirstIntroductLogic::PageCount - 1) {
                doStartApp();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return platform::ViewController::eventFilter(watched, event);
}

bool FirstIntroductScreen::isPageButton(const QObject* object) const
{
    return object == m_oldUseBtn || object == m_isScuritBtn || object == m_startBtn;
}

void FirstIntroductScreen::turnPage(int step)
{
    // Clamped to 0..5, so a step past either end yields the current page and the call returns
    // below without touching the focus.
    const int page = qBound(0, m_pageControl->currentPage() + step, FirstIntroductLogic::PageCount - 1);
    if (page == m_pageControl->currentPage())
        return;
    // The page left behind gives up the keyboard, so the keys keep turning.
    m_keyboardView->setFocus(Qt::OtherFocusReason);
    // The page control is not changed here; scrollViewDidScroll() updates it once the strip has
    // passed the halfway point. A second key press before that still counts from the old page.
    scrollToPage(page, true);
}

void FirstIntroductScreen::doSrcoll(bool animated)
{
    scrollToPage(m_pageControl->currentPage(), animated);
}

void FirstIntroductScreen::scrollToPage(int page, bool animated)
{
    // Pages lie side by side, each as wide as the strip: at width 320, page 3 is the rectangle
    // starting at x = 960.
    const int width = m_scrollView->width();
    m_scrollView->scrollRectToVisible(QRect(width * page, 0, width, m_scrollView->height()), animated);
}

// Runs for each scroll step, also during an animation, so the focus work has to happen just on the
// step where the page changes.
void FirstIntroductScreen::scrollViewDidScroll()
{
    const int page = FirstIntroductLogic::pageForOffset(m_scrollView->contentOffset().x(), m_scrollView->width());
    const int oldPage = m_pageControl->currentPage();
    // Entering a form page skips the resign calls of the last branch. Going from hint to password,
    // or back, therefore relies on the two Become methods to take the keys from the other page's
    // fields.
    if (page == FirstIntroductLogic::PasswordPage && oldPage != FirstIntroductLogic::PasswordPage) {
        // The focus change goes through a zero-delay timer instead of being made in the middle of
        // the scroll callback.
        platform::Timer::performAfterDelay(0, this, [this] { fisrfirstEnterContorBecome(); });
    } else if (page == FirstIntroductLogic::HintPage && oldPage != FirstIntroductLogic::HintPage) {
        platform::Timer::performAfterDelay(0, this, [this] { hintContorBecome(); });
    } else {
        // Reached when no form page has just been entered: either the page is unchanged, or the
        // strip moved to a picture page or the start page. The fields give up the keys only if a
        // form page was left.
        if (oldPage == FirstIntroductLogic::PasswordPage && page != FirstIntroductLogic::PasswordPage) {
            m_firstEnterContor->firstField()->resignFirstResponder();
            m_firstEnterContor->secondField()->resignFirstResponder();
        }
        if (oldPage == FirstIntroductLogic::HintPage && page != FirstIntroductLogic::HintPage)
            m_hintContor->hintField()->resignFirstResponder();
        // The keys turn the pages again.
        if (m_keyboardView->isVisible() && !m_keyboardView->window()->focusWidget())
            m_keyboardView->setFocus(Qt::OtherFocusReason);
    }
    // Records the page for the next comparison. Without it, each further scroll step on a form
    // page would count as a new entry and set the field up again.
    m_pageControl->setCurrentPage(page);
}

void FirstIntroductScreen::fisrfirstEnterContorBecome()
{
    // The hint field lets go first, so that the password page can then take the keyboard.
    m_hintContor->hintField()->resignFirstResponder();
    m_firstEnterContor->initData();
}

void FirstIntroductScreen::hintContorBecome()
{
    // Either password field may hold the keys when the strip moves on, so both are told to resign.
    m_firstEnterContor->firstField()->resignFirstResponder();
    m_firstEnterContor->secondField()->resignFirstResponder();
    m_hintContor->initData();
}

// With a valid password pair this creates the settings row and hands over to the unlock screen.
// Otherwise it brings the person back to the password page, with the keys in the field that needs
// attention.
void FirstIntroductScreen::doStartApp()
{
    if (m_logic.canStart()) {
        // A first run the store could not take leaves the wizard up.
        if (m_logic.start(m_lock))
            m_lock.host().simpPassToPlinvo();
        return;
    }
    m_firstEnterContor->checkFirstField();
    m_firstEnterContor->checkSecondField();
    m_hintContor->hintField()->resignFirstResponder();
    // An empty first field has to be filled first. Otherwise the confirmation is the one to type
    // again: "abc" with "abd" fails canStart() and lands in the second field.
    if (m_firstEnterContor->firstField()->text().isEmpty()) {
        m_firstEnterContor->secondField()->resignFirstResponder();
        m_firstEnterContor->firstField()->becomeFirstResponder();
    } else {
        m_firstEnterContor->firstField()->resignFirstResponder();
        m_firstEnterContor->secondField()->becomeFirstResponder();
    }
    // Set before scrolling for two reasons: doSrcoll() reads its target from the page control, and
    // scrollViewDidScroll() then sees no page change on arrival, so it does not set the password
    // page up again over the focus chosen above.
    m_pageControl->setCurrentPage(FirstIntroductLogic::PasswordPage);
    doSrcoll(false);
}
