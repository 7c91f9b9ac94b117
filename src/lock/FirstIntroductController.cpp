/*
 * Builds the phone wizard as a horizontal strip of pages, with a security panel that slides up
 * over it. loadView() makes the panel's content and the two form pages, viewDidLoad() then sizes
 * and places everything and connects the buttons, and initData() returns the wizard to its first
 * page with the panel out of sight. Picture pages fill slots 0, 1, 2 and 5 of the strip, and the
 * form controllers' views fill slots 3 and 4.
 */
#include "lock/FirstIntroductController.h"

#include "lock/FirstEnterController.h"
#include "lock/HintSetController.h"
#include "lock/WizardBackupScreen.h"
#include "lock/WizardView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewAnimation.h"
#include "platform/ui/Window.h"

using platform::ViewAnimation;

namespace {

// Every phone page is drawn for the tall screen and clipped on short ones.
constexpr int StripHeight = 568;

QWidget* makePage(platform::ScrollView* strip, const QRect& frame, const QString& background)
{
    auto* page = new QWidget;
    page->setGeometry(frame);
    auto* bg = new platform::ImageView(platform::Image::named(background), page);
    bg->setGeometry(0, 0, 320, 568);
    strip->addSubview(page);
    return page;
}

void addPicture(QWidget* page, const QString& name, int top)
{
    auto* picture = new platform::ImageView(platform::Image::named(name), page);
    picture->setGeometry(0, top, page->width(), page->height());
}

void placeButton(QWidget* page, QWidget* button, int top)
{
    // Qt hides a widget when its parent changes, so it has to be shown again below.
    button->setParent(page);
    button->move((page->width() - button->width()) / 2, top);
    button->show();
}

} // namespace

FirstIntroductController::FirstIntroductController(LockServices& lock, QObject* parent)
    : FirstIntroductScreen(lock, parent)
{
}

QSize FirstIntroductController::screenSize() const
{
    const platform::Window* window = platform::Window::current();
    return window ? window->pointSize() : platform::Window::phoneSize(true);
}

void FirstIntroductController::loadView()
{
    auto* view = new WizardView;
    view->resize(screenSize());
    // This has to come first, because the security panel is the parent of the image and the close
    // button made next.
    buildCommon(view);
    m_scuriteImagV = new platform::ImageView(scuriteIntrView());
    m_scuriteCloseBtn = new platform::Button(QStringLiteral("Close"), scuriteIntrView());
    m_scuriteCloseBtn->setObjectName("scuriteCloseBtn");
    // doIsSecurite() reads this tag: anything but 0 closes the panel.
    m_scuriteCloseBtn->setTag(1);
    m_scuriteCloseBtn->setTitleColor(platform::Color::rgb(19, 216, 207));
    m_scuriteCloseBtn->setFont(platform::Font::named("HelveticaNeue-Light", 17));
    addFormPages(new FirstEnterController, new HintSetController);
    setView(view);
}

void FirstIntroductController::viewDidLoad()
{
    const QSize size = view()->size();
    // A height of 568 counts as tall, 480 as short. The strip stays 568 high on both, so o and p
    // pull content up into the visible part: the isScuritBtn() button sits at 448 on a tall screen
    // and at 378 on a short one.
    const bool tall = size.height() > 500;
    const int o = tall ? 0 : 30;
    const int p = tall ? 0 : 70;
    m_scuriteImagV->setImage(platform::Image::named(tall ? "intr_secure2.png" : "intr_secure3.png"));
    m_scuriteImagV->sizeToFit();
    m_scuriteImagV->move((size.width() - m_scuriteImagV->width()) / 2, 20);
    m_scuriteCloseBtn->setGeometry((size.width() - 120) / 2, m_scuriteImagV->geometry().bottom() + 8, 120, 40);

    pageControl()->move((size.width() - pageControl()->width()) / 2, size.height() - 50);

    platform::ScrollView* strip = scrollView();
    strip->setGeometry(0, 0, size.width(), StripHeight);
    const int w = strip->width();
    const int h = strip->height();
    strip->setContentSize(QSize(FirstIntroductLogic::PageCount * w, h));

    QWidget* page0 = makePage(strip, QRect(0, 0, w, h), "intr_bg1.png");
    addPicture(page0, "intr1.png", -o);
    placeButton(page0, oldUseBtn(), 60);
    // This must follow placeButton(), which shows the button regardless; without a backup maker it
    // has to stay hidden.
    oldUseBtn()->setVisible(bool(WizardBackupScreen::make));

    // Page and picture both move up by o here, so on a short screen this picture sits 60 points
    // higher, against 30 on page 0.
    QWidget* page1 = makePage(strip, QRect(w, -o, w, h), "intr_bg2.png");
    addPicture(page1, "intr2.png", -o);

    QWidget* page2 = makePage(strip, QRect(2 * w, 0, w, h), "intr_bg3.png");
    addPicture(page2, "intr3.png", 0);
    placeButton(page2, isScuritBtn(), h - 120 - p);

    firstEnterContor()->view()->setGeometry(3 * w, 0, w, h);
    hintContor()->view()->setGeometry(4 * w, 0, w, h);

    QWidget* page5 = makePage(strip, QRect(5 * w, 0, w, h), "intr_bg6.png");
    placeButton(page5, startBtn(), h - 300 - o);

    pageControl()->raise();
    // Raised after the page control, so that the open panel covers it too.
    scuriteIntrView()->raise();

    connect(oldUseBtn(), &platform::Button::clicked, this, &FirstIntroductController::doBackOldData);
    connect(startBtn(), &platform::Button::clicked, this, &FirstIntroductScreen::doStartApp);
    connect(isScuritBtn(), &platform::Button::clicked, this, [this] { doIsSecurite(isScuritBtn()); });
    connect(m_scuriteCloseBtn, &platform::Button::clicked, this, [this] { doIsSecurite(m_scuriteCloseBtn); });
}

void FirstIntroductController::initData()
{
    const QSize size = view()->size();
    // Parks the panel directly below the visible area: on a 320 by 480 view its frame starts at y
    // = 480.
    ViewAnimation::setFrame(scuriteIntrView(), QRect(QPoint(0, size.height()), size));
    pageControl()->setCurrentPage(0);
    doSrcoll(false);
}

void FirstIntroductController::doIsSecurite(platform::Button* sender)
{
    const QSize size = view()->size();
    const QPoint origin = sender->tag() == 0 ? QPoint(0, 0) : QPoint(0, size.height());
    ViewAnimation::animate(0.3, [this, origin, size] {
        ViewAnimation::setFrame(scuriteIntrView(), QRect(origin, size));
    });
}

void FirstIntroductController::doBackOldData()
{
    if (!WizardBackupScreen::make)
        return;
    // Each press shows a new backup screen, which slides itself away.
    m_backupController = WizardBackupScreen::make({});
    // The wizard becomes the owner only if the maker gave the screen no parent.
    if (!m_backupController->parent())
        m_backupController->setParent(this);
    const QSize size = view()->size();
    QWidget* backup = m_backupController->view();
    backup->setParent(view());
    // The start frame is set outside the animation, so the slide begins one full view height down
    // and ends at 0.
    ViewAnimation::setFrame(backup, QRect(QPoint(0, size.height()), size));
    m_backupController->showViewIn(view());
    ViewAnimation::animate(0.3, [backup, size] { ViewAnimation::setFrame(backup, QRect(QPoint(0, 0), size)); });
}
