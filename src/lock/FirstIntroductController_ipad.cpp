/*
 * Builds the tablet wizard and lays it out anew for each orientation. loadView() makes the
 * overlays, and viewDidLoad() makes the picture pages, adds the form pages, connects the buttons
 * and calls adjustView_dirt(), which sets all sizes and images and ends in initData(). A rotation
 * takes the same path, so it also closes the overlays and returns to the first page. The
 * m_isActive flag holds back the form pages' focus hooks meanwhile. The security panel and the
 * backup screen both open and close through toggleOverlay(), which goes by the overlay's alpha.
 */
#include "lock/FirstIntroductController_ipad.h"

#include "lock/FirstEnterController_ipad.h"
#include "lock/HintSetController_ipad.h"
#include "lock/WizardBackupScreen.h"
#include "lock/WizardView.h"
#include "platform/app/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewAnimation.h"

using platform::ViewAnimation;

namespace {

// The strip slot of each picture page: pages 0, 1, 2 and 5.
constexpr int PictureSlots[4] = {0, 1, 2, 5};

QString sided(const QString& base, bool landscape)
{
    return base + (landscape ? QStringLiteral("_hp.png") : QStringLiteral("_sp.png"));
}

// Returns a see-through black backdrop and hands back the panel on it through the panel argument.
// The backdrop gets its size later, in adjustView_dirt().
QWidget* makeOverlay(QWidget* view, QWidget** panel, const QSize& panelSize)
{
    auto* overlay = new QWidget(view);
    overlay->setAutoFillBackground(true);
    QPalette palette = overlay->palette();
    palette.setColor(QPalette::Window, platform::Color::black(0.6));
    overlay->setPalette(palette);
    *panel = new QWidget(overlay);
    (*panel)->resize(panelSize);
    return overlay;
}

void centre(QWidget* child, const QSize& area)
{
    child->move((area.width() - child->width()) / 2, (area.height() - child->height()) / 2);
}

} // namespace

FirstIntroductController_ipad::FirstIntroductController_ipad(LockServices& lock, QObject* parent)
    : FirstIntroductScreen(lock, parent)
{
}

void FirstIntroductController_ipad::loadView()
{
    auto* view = new WizardView;
    // This size is provisional: viewDidLoad() ends in adjustView_dirt(), which resizes the view
    // for the actual orientation.
    view->resize(1024, 768);
    buildCommon(view);

    m_scuriteIntrView2 = new QWidget(scuriteIntrView());
    m_scuriteIntrView2->setObjectName("scuriteIntrView2");
    m_scuriteIntrView2->resize(300, 520);
    m_scuriteImagV = new platform::ImageView(platform::Image::named("intr_secure2.png"), m_scuriteIntrView2);
    m_scuriteImagV->setGeometry(0, 0, 300, 460);
    m_scuriteCloseBtn = new platform::Button(QStringLiteral("Close"), m_scuriteIntrView2);
    m_scuriteCloseBtn->setObjectName("scuriteCloseBtn");
    m_scuriteCloseBtn->setTitleColor(platform::Color::rgb(19, 216, 207));
    m_scuriteCloseBtn->setFont(platform::Font::named("HelveticaNeue-Light", 17));
    m_scuriteCloseBtn->setGeometry(90, 470, 120, 44);

    m_backupView = makeOverlay(view, &m_backupView2, QSize(482, 704));
    m_backupView->setObjectName("backupView");
    m_backupView2->setObjectName("backupView2");
    setView(view);
}

void FirstIntroductController_ipad::viewDidLoad()
{
    platform::ScrollView* strip = scrollView();
    for (int i = 0; i < 4; ++i) {
        auto* page = new QWidget;
        m_backgrounds[i] = new platform::ImageView(page);
        // The fourth page, in slot 5, has a background but no picture, so m_pictures has three
        // entries and must not be indexed with 3.
        if (i < 3)
            m_pictures[i] = new platform::ImageView(page);
        strip->addSubview(page);
        m_pages[i] = page;
    }
    oldUseBtn()->setParent(m_pages[0]);
    isScuritBtn()->setParent(m_pages[2]);
    startBtn()->setParent(m_pages[3]);

    // This call also creates the backup screen if it can. doBackOldData() does not create it, so
    // without this step the button would do nothing.
    oldUseBtn()->setVisible(backupController() != nullptr);

    // The form pages must exist before adjustView_dirt() below, which casts them to exactly these
    // types without a check.
    addFormPages(new FirstEnterController_ipad, new HintSetController_ipad);

    connect(oldUseBtn(), &platform::Button::clicked, this, &FirstIntroductController_ipad::doBackOldData);
    connect(isScuritBtn(), &platform::Button::clicked, this, &FirstIntroductController_ipad::doIsSecurite);
    connect(m_scuriteCloseBtn, &platform::Button::clicked, this, &FirstIntroductController_ipad::doIsSecurite);
    connect(startBtn(), &platform::Button::clicked, this, &FirstIntroductScreen::doStartApp);

    adjustView_dirt(platform::isLandscapeOrientation(interfaceOrientation()));
}

void FirstIntroductController_ipad::adjustView_dirt(bool landscape)
{
    const QSize size = landscape ? QSize(1024, 768) : QSize(768, 1024);
    view()->resize(size);

    const QString pictures[3] = {"ipad_page1", "ipad_page2", "ipad_page3"};
    const QString backgrounds[4] = {"ipad_bg1", "ipad_bg2", "ipad_bg3", "ipad_bg6"};
    for (int i = 0; i < 4; ++i) {
        m_backgrounds[i]->setImage(platform::Image::named(sided(backgrounds[i], landscape)));
        m_backgrounds[i]->setGeometry(QRect(QPoint(0, 0), size));
        if (i < 3) {
            m_pictures[i]->setImage(platform::Image::named(sided(pictures[i], landscape)));
            m_pictures[i]->setGeometry(QRect(QPoint(0, 0), size));
        }
    }

    pageControl()->move((size.width() - pageControl()->width()) / 2, size.height() - 100);
    platform::ScrollView* strip = scrollView();
    strip->setGeometry(QRect(QPoint(0, 0), size));
    // Each page is one screen wide, so the page in slot 5 starts at x = 5120 in landscape and at
    // 3840 in portrait.
    strip->setContentSize(QSize(m_countPage * size.width(), size.height()));
    for (int i = 0; i < 4; ++i)
        m_pages[i]->setGeometry(QRect(QPoint(PictureSlots[i] * size.width(), 0), size));

    oldUseBtn()->move((size.width() - oldUseBtn()->width()) / 2, 100);
    isScuritBtn()->move((size.width() - isScuritBtn()->width()) / 2, size.height() - 200);
    centre(startBtn(), size);

    m_backupView->setGeometry(QRect(QPoint(0, 0), size));
    scuriteIntrView()->setGeometry(QRect(QPoint(0, 0), size));
    // The 482 by 704 panel lands at (271, 32) on a 1024 by 768 screen and at (143, 160) on a 768
    // by 1024 one.
    centre(m_backupView2, size);
    centre(m_scuriteIntrView2, size);

    static_cast<FirstEnterController_ipad*>(firstEnterContor())->adjustView_dirt(landscape);
    static_cast<HintSetController_ipad*>(hintContor())->adjustView_dirt(landscape);
    pageControl()->raise();

    initData();
}

void FirstIntroductController_ipad::initData()
{
    for (QWidget* overlay : {scuriteIntrView(), m_backupView}) {
        overlay->hide();
        // toggleOverlay() takes alpha 0 as closed. With hide() alone, the next press would fade
        // the overlay out instead of in.
        ViewAnimation::setAlpha(overlay, 0);
    }
    if (m_backupController)
        m_backupController->removeViewFromSuperview();
    firstEnterContor()->firstField()->resignFirstResponder();
    firstEnterContor()->secondField()->resignFirstResponder();
    hintContor()->hintField()->resignFirstResponder();
    pageControl()->setCurrentPage(0);
    doSrcoll(false);
}

platform::ViewController* FirstIntroductController_ipad::backupController()
{
    if (!m_backupController && WizardBackupScreen::make) {
        // The callback is the same toggle that the button uses, so calling it while the overlay is
        // open closes it.
        m_backupController = WizardBackupScreen::make([this] { doBackOldData(); });
        m_backupController->setParent(this);
    }
    return m_backupController;
}

void FirstIntroductController_ipad::bb()
{
    m_isActive = true;
}

void FirstIntroductController_ipad::fisrfirstEnterContorBecome()
{
    // The flag is down from the start of a rotation until bb() runs, so the base class does not
    // act while the pages are being moved.
    if (m_isActive)
        FirstIntroductScreen::fisrfirstEnterContorBecome();
}

void FirstIntroductController_ipad::hintContorBecome()
{
    if (m_isActive)
        FirstIntroductScreen::hintContorBecome();
}

void FirstIntroductController_ipad::toggleOverlay(QWidget* overlay, platform::ViewController* content)
{
    if (ViewAnimation::alpha(overlay) == 0) {
        overlay->show();
        // The overlay has to rise above the page control, which adjustView_dirt() raised last.
        overlay->raise();
        if (content)
            content->showViewIn(m_backupView2);
        ViewAnimation::animate(0.35, [overlay] { ViewAnimation::setAlpha(overlay, 1); });
        return;
    }
    // The screen could be destroyed during the 0.35 second fade; the QPointer then turns null and
    // the completion skips it. Its view is removed only at the end, so that it stays visible while
    // fading.
    QPointer<platform::ViewController> shown = content;
    ViewAnimation::animate(
        0.35, [overlay] { ViewAnimation::setAlpha(overlay, 0); },
        [overlay, shown](bool) {
            overlay->hide();
            if (shown)
                shown->removeViewFromSuperview();
        });
}

void FirstIntroductController_ipad::doIsSecurite()
{
    toggleOverlay(scuriteIntrView());
}

void FirstIntroductController_ipad::doBackOldData()
{
    if (m_backupController)
        toggleOverlay(m_backupView, m_backupController);
}

int FirstIntroductController_ipad::supportedInterfaceOrientations()
{
    return platform::InterfaceOrientationMaskAll;
}

void FirstIntroductController_ipad::willAnimateRotationToInterfaceOrientation(int orientation, double duration)
{
    FirstIntroductScreen::willAnimateRotationToInterfaceOrientation(orientation, duration);
    // The flag must drop before the new layout, which ends by scrolling to the first page. A
    // zero-delay timer raises it again afterwards.
    m_isActive = false;
    adjustView_dirt(platform::isLandscapeOrientation(orientation));
    platform::Timer::performAfterDelay(0, this, [this] { bb(); });
}
