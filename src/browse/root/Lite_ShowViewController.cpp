/*
 * Shows the picture tour as a paging scroll view with one image to a page, under a page control
 * and three buttons. loadView only creates these views; layoutControls and buildPages measure the
 * root and the scroll view, so they belong after those have their sizes. Scrolling sets the page
 * control from the offset, and Next reads the page control to choose where to scroll.
 */
#include "browse/root/Lite_ShowViewController.h"

#include "browse/root/LiteShowPages.h"
#include "shared/AboutLinks.h"
#include "platform/ui/SchemeHandlers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"

#include <QUrl>

namespace {

platform::Button* makeControl(const QString& title, QWidget* parent)
{
    auto* button = new platform::Button(title, parent);
    button->setTitleColor(platform::Color::white());
    button->setTitleColor(platform::Color::white(0.5), platform::Button::State::Highlighted);
    // The translucent black keeps the white title readable over a bright picture.
    button->setBackgroundColor(platform::Color::black(0.35));
    button->setFont(platform::Font::named(QStringLiteral("HelveticaNeue-Medium"), 15));
    return button;
}

} // namespace

Lite_ShowViewController::Lite_ShowViewController(const platform::UserDefaults& defaults, QObject* parent)
    : ViewController(parent)
    , m_defaults(defaults)
{
}

void Lite_ShowViewController::loadView()
{
    auto* root = new QWidget;
    // Without this, the root as a child widget would not paint the black set in its palette.
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, platform::Color::black());
    root->setPalette(palette);

    scrollView = new platform::ScrollView(root);
    scrollView->setPagingEnabled(true);
    connect(scrollView, &platform::ScrollView::didScroll, this, &Lite_ShowViewController::scrollViewDidScroll);

    pageControl = new platform::PageControl(root);
    pageControl->setNumberOfPages(LiteShowPages::pageCount);

    closeBtn = makeControl(QStringLiteral("Close"), root);
    closeBtn->setTag(0);
    nextBtn = makeControl(QStringLiteral("Next"), root);
    connect(nextBtn, &platform::Button::clicked, this, &Lite_ShowViewController::doNext);
    storeBtn = makeControl(QStringLiteral("App Store"), root);
    storeBtn->setTag(1);
    setView(root);
}

// Close and Next are measured from the right edge, Next and App Store from the bottom, so this has
// to run again when the root changes size. On a 320 by 480 root, Next lands at (240, 434).
void Lite_ShowViewController::layoutControls()
{
    const QSize size = view()->size();
    closeBtn->setGeometry(size.width() - 80, 24, 64, 30);
    storeBtn->setGeometry(16, size.height() - 46, 96, 30);
    nextBtn->setGeometry(size.width() - 80, size.height() - 46, 64, 30);
}

// Page frames are fixed from the scroll view's size at this moment; a new size needs another call.
void Lite_ShowViewController::buildPages(const QStringList& names)
{
    m_pageArray = names;
    // The old pages go first, otherwise a second call would stack new pictures on them.
    scrollView->removeAllSubviews();
    const int w = scrollView->width();
    const int h = scrollView->height();
    for (int i = 0; i < m_pageArray.size(); ++i) {
        auto* page = new platform::ImageView(platform::Image::named(m_pageArray.at(i)));
        page->setGeometry(i * w, 0, w, h);
        scrollView->addSubview(page);
    }
    // Three pages 320 wide make the content 960 wide. The height of 0 leaves nothing to scroll
    // vertically.
    scrollView->setContentSize(QSize(int(m_pageArray.size()) * w, 0));
}

void Lite_ShowViewController::scrollViewDidScroll()
{
    // The offset decides the page, whether a swipe or the Next button moved it.
    pageControl->setCurrentPage(LiteShowPages::pageForOffset(scrollView->contentOffset().x(), pageWidth()));
}

void Lite_ShowViewController::doNext()
{
    // Page 0 leads to 1 and 1 to 2; on the last page the result is -1 and the press does nothing.
    const int next = LiteShowPages::nextPage(pageControl->currentPage());
    if (next < 0)
        return;
    pageControl->setCurrentPage(next);
    const double w = pageWidth();
    // The rectangle is exactly one page, so making it visible brings that page fully into view:
    // page 2 at width 320 starts at x 640.
    scrollView->scrollRectToVisible(QRect(int(next * w), 0, int(w), scrollView->height()), true);
}

void Lite_ShowViewController::openStorePage()
{
    // The page comes from AboutLinks, made with the stored defaults; if it is not a web address,
    // nothing is opened.
    const QUrl page = AboutLinks(m_defaults).storePage();
    if (AboutLinks::isWebAddress(page))
        platform::SchemeHandlers::openURL(page);
}
