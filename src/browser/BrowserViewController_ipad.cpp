/*
 * Shows the browser as the tablet's panel, with one bar above the page and the page's panels in
 * popovers that point at their buttons. loadView builds the widgets and viewDidLoad gives them to
 * a BrowserPage, which calls back here as its presenter. Each kind of panel has its own popover
 * slot, button and size, looked up by small functions that showing, closing and rotating share.
 * Closing first ends the page's work and then animates the views supplied by the context.
 */
#include "browser/BrowserViewController_ipad.h"

#include "shared/BrowserContext.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewAnimation.h"
#include "shared/Theme.h"

#include <QPalette>

using platform::ViewAnimation;

namespace {

constexpr int kTabletBarHeight = 64;
constexpr int kButtonSize = 44;
constexpr int kButtonTop = (kTabletBarHeight - kButtonSize) / 2;
// Centres the 30 high field in the 64 high bar: (64 - 30) / 2 = 17.
constexpr int kFieldTop = 17;
constexpr int kTabletFieldHeight = 30;

// The x of each bar element in landscape and in portrait.
struct BarLayout
{
    QSize panel;
    int bookmarks, action, fill, imageX, imageWidth, fieldX, fieldWidth;
};

// The values fill BarLayout in its declared order, where fill comes after action although it lies
// left of both other buttons. Between the two layouts the three buttons move by 256 and the image
// and field change width by 256, the difference between 1024 and 768, so the gaps stay the same.
BarLayout barLayout(bool landscape)
{
    if (landscape)
        return {{1024, 768}, 907, 964, 849, 203, 605, 214, 585};
    return {{768, 1024}, 651, 708, 593, 203, 349, 214, 329};
}

QSize contentSize(BrowserPresenter::Panel panel)
{
    switch (panel) {
    case BrowserPresenter::Panel::AddBookmark:
        return {320, 150};
    case BrowserPresenter::Panel::Bookmarks:
        return {320, 400};
    case BrowserPresenter::Panel::Fill:
        break;
    }
    // Reached by Fill, whose case breaks out of the switch; this also gives the function a return
    // on its last path.
    return {320, 480};
}

constexpr int kArrows = platform::Popover::ArrowDirectionUp | platform::Popover::ArrowDirectionDown;

} // namespace

BrowserViewController_ipad::BrowserViewController_ipad(BrowserContext& context, QObject* parent)
    : BrowserScreen_ipad(parent)
    , m_context(context)
{
}

BrowserViewController_ipad::~BrowserViewController_ipad() = default;

void BrowserViewController_ipad::loadView()
{
    auto* root = platform::Color::filledView(nullptr, platform::Color::grey(28));
    naviView = platform::Color::filledView(root, platform::Color::grey(38));
    homeBtn = BrowserControls::barButton(QStringLiteral("web_close.png"), QStringLiteral("homeBtn"), naviView);
    backBtn = BrowserControls::barButton(QStringLiteral("web_back.png"), QStringLiteral("backBtn"), naviView);
    forwardBtn = BrowserControls::barButton(QStringLiteral("web_forward.png"), QStringLiteral("forwardBtn"), naviView);
    webImageV = new platform::ImageView(
        platform::Image::named(QStringLiteral("search_210_29.png")).stretchableImage(20, 10), naviView);
    // Made after the image, so it lies on top of it; with its own frame off, the image serves as
    // its border.
    webTextFiled = new platform::TextField(naviView);
    webTextFiled->setObjectName(QStringLiteral("webTextFiled"));
    webTextFiled->setFrame(false);
    stopReloadButton = new platform::Button;
    stopReloadButton->setObjectName(QStringLiteral("stopReloadButton"));
    fillItemBtn = BrowserControls::barButton(QStringLiteral("web_fill.png"), QStringLiteral("fillItemBtn"), naviView);
    editBookMarkBtn = BrowserControls::barButton(QStringLiteral("web_bookmarks.png"), QStringLiteral("editBookMarkBtn"), naviView);
    actionBtn = BrowserControls::barButton(QStringLiteral("web_action.png"), QStringLiteral("actionBtn"), naviView);
    m_webHolder = platform::Color::filledView(root, platform::Color::white());
    connect(homeBtn, &platform::Button::clicked, this, &BrowserViewController_ipad::doCloseWebView);
    setView(root);
    // Needs the view set just above. No popover exists yet, so this only places the widgets, in
    // landscape until the next call says otherwise.
    adjustView_dirt(true);
}

void BrowserViewController_ipad::viewDidLoad()
{
    // Filled by position as on the phone: holder, field, then six buttons whose order the compiler
    // cannot check.
    m_page = new BrowserPage(m_context, *this, this,
                             {m_webHolder, webTextFiled, stopReloadButton, backBtn, forwardBtn, actionBtn, fillItemBtn,
                              editBookMarkBtn});
}

BrowserPage* BrowserViewController_ipad::page()
{
    // Loads the screen on first use, so that viewDidLoad has set m_page before it is returned.
    view();
    return m_page;
}

void BrowserViewController_ipad::adjustView_dirt(bool landscape)
{
    m_landscape = landscape;
    const BarLayout layout = barLayout(landscape);
    view()->setGeometry(QRect(QPoint(0, 0), layout.panel));
    m_webHolder->setGeometry(0, kTabletBarHeight, layout.panel.width(), layout.panel.height() - kTabletBarHeight);
    naviView->setGeometry(0, 0, layout.panel.width(), kTabletBarHeight);
    homeBtn->setGeometry(10, kButtonTop, kButtonSize, kButtonSize);
    backBtn->setGeometry(80, kButtonTop, kButtonSize, kButtonSize);
    forwardBtn->setGeometry(135, kButtonTop, kButtonSize, kButtonSize);
    fillItemBtn->setGeometry(layout.fill, kButtonTop, kButtonSize, kButtonSize);
    editBookMarkBtn->setGeometry(layout.bookmarks, kButtonTop, kButtonSize, kButtonSize);
    actionBtn->setGeometry(layout.action, kButtonTop, kButtonSize, kButtonSize);
    webImageV->setGeometry(layout.imageX, kFieldTop, layout.imageWidth, kTabletFieldHeight);
    webTextFiled->setGeometry(layout.fieldX, kFieldTop, layout.fieldWidth, kTabletFieldHeight);
    // The anchor buttons have just moved, so a popover on screen is presented again to point at
    // the new place.
    if (const auto shown = firstVisiblePanel())
        present(*shown);
}

void BrowserViewController_ipad::endEditing()
{
    webTextFiled->resignFirstResponder();
    if (QWidget* focused = view()->focusWidget())
        focused->clearFocus();
}

void BrowserViewController_ipad::willAct(Action action)
{
    endEditing();
    // Only the action sheet closes the bookmark popover; the other actions just end editing.
    if (action == Action::ActionSheet && m_bookmarkPopoverController
        && m_bookmarkPopoverController->isPopoverVisible())
        m_bookmarkPopoverController->dismissPopoverAnimated(true);
}

// Returns a reference so that showPanel can put a new popover in the slot. The slot is a QPointer
// and turns null by itself when its popover is deleted, so callers test it before use.
QPointer<platform::Popover>& BrowserViewController_ipad::popoverSlot(Panel panel)
{
    switch (panel) {
    case Panel::AddBookmark:
        return m_addBookmarkPopoverController;
    case Panel::Bookmarks:
        return m_bookmarkPopoverController;
    case Panel::Fill:
        break;
    }
    return m_itemFillPopoverController;
}

// The add form hangs from the action button, because it is opened from the action sheet and has no
// button of its own.
platform::Button* BrowserViewController_ipad::anchorOf(Panel panel) const
{
    switch (panel) {
    case Panel::AddBookmark:
        return actionBtn;
    case Panel::Bookmarks:
        return editBookMarkBtn;
    case Panel::Fill:
        break;
    }
    return fillItemBtn;
}

std::optional<BrowserPresenter::Panel> BrowserViewController_ipad::firstVisiblePanel() const
{
    for (Panel panel : {Panel::AddBookmark, Panel::Bookmarks, Panel::Fill}) {
        // The cast is only there to reuse popoverSlot from a const method; the slot is read and
        // not changed.
        const QPointer<platform::Popover>& slot = const_cast<BrowserViewController_ipad*>(this)->popoverSlot(panel);
        if (slot && slot->isPopoverVisible())
            return panel;
    }
    return std::nullopt;
}

void BrowserViewController_ipad::showPanel(Panel panel, platform::NavigationController* stack)
{
    QPointer<platform::Popover>& slot = popoverSlot(panel);
    // An earlier popover of the same kind is taken down at once, without animation, before its
    // slot is reused. deleteLater acts on the old object, so overwriting the slot next does not
    // affect it.
    if (slot) {
        slot->dismissPopoverAnimated(false);
        slot->deleteLater();
    }
    slot = new platform::Popover(stack, this);
    slot->setPopoverContentSize(contentSize(panel));
    QPalette palette = stack->view()->palette();
    palette.setColor(QPalette::Window, m_context.screens.theme.appBgColor());
    stack->view()->setPalette(palette);
    // Without this Qt would not paint the palette's window colour behind a child widget, and the
    // theme colour set above would not show.
    stack->view()->setAutoFillBackground(true);
    present(panel);
}

// The slot must hold a popover: showPanel fills it just before, and adjustView_dirt passes only a
// panel found visible. The button's geometry is relative to its parent, which is why the parent
// goes along.
void BrowserViewController_ipad::present(Panel panel)
{
    platform::Button* anchor = anchorOf(panel);
    popoverSlot(panel)->presentPopoverFromRect(anchor->geometry(), anchor->parentWidget(), kArrows, true);
}

void BrowserViewController_ipad::closePanel(Panel panel)
{
    if (QPointer<platform::Popover>& slot = popoverSlot(panel); slot && slot->isPopoverVisible())
        slot->dismissPopoverAnimated(true);
}

void BrowserViewController_ipad::showActionSheet(platform::ActionSheet* sheet)
{
    sheet->showFromRect(actionBtn->geometry(), actionBtn->parentWidget(), true);
}

void BrowserViewController_ipad::closeDown()
{
    // Goes through page() so that the screen is loaded; the later lines can then use m_page and
    // the widgets directly.
    page()->forgetFills();
    endEditing();
    m_page->dissPrint();
    if (const auto shown = firstVisiblePanel())
        popoverSlot(*shown)->dismissPopoverAnimated(false);
}

void BrowserViewController_ipad::doCloseWebView()
{
    closeDown();
    // Without panelViews the page is still closed down, but nothing is animated.
    if (!m_context.panelViews)
        return;
    const BrowserPanelViews views = m_context.panelViews();
    // The completion runs after the animation, when the holder may be gone, so it is held weakly
    // and tested there.
    QPointer<QWidget> holder = views.holder;
    ViewAnimation::animate(
        closeDuration,
        [views] {
            // Moves the holder out past the left edge by its own width: 1024 wide, it ends at x
            // -1024. Meanwhile the shadow fades and the content returns to full scale at its
            // origin.
            if (views.holder)
                ViewAnimation::setOrigin(views.holder, QPoint(-views.holder->width(), 0));
            if (views.shadow)
                ViewAnimation::setAlpha(views.shadow, 0);
            if (views.content) {
                ViewAnimation::setScale(views.content, 1.0);
                ViewAnimation::setOrigin(views.content, QPoint(0, 0));
            }
        },
        [holder](bool) {
            // Hidden only after the slide, so that it stays visible on its way out; the finished
            // flag is ignored.
            if (holder)
                ViewAnimation::setAlpha(holder, 0);
        });
}
