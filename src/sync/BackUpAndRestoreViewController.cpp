/*
 * Adds a Close button to the shared backup screen and sets it up in one of two ways. With a
 * nonzero m_isIntroduce the button is shown and wired for the device, and the content moves to the
 * wizard's position; with zero the button is hidden and the navigation item gets a title. On a
 * phone, Close slides the view out at the bottom and then deletes the controller, so a presenter
 * must not use it after that.
 */
#include "sync/BackUpAndRestoreViewController.h"

#include "platform/app/Device.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ViewAnimation.h"
#include "platform/ui/Window.h"

#include <QPointer>

using platform::ViewAnimation;

namespace {

// The tablet wizard shows the screen inside its backup panel.
const QSize TabletPanelSize(482, 704);
constexpr int ContentTop = 20;
const QPoint WizardContentOrigin(20, 40);

} // namespace

BackUpAndRestoreViewController::BackUpAndRestoreViewController(const ScreenContext& screens, WifiBackup& backup,
                                                               QObject* parent)
    : BackUpAndRestoreScreen(screens, backup, parent)
{
}

void BackUpAndRestoreViewController::loadView()
{
    QSize size = TabletPanelSize;
    if (platform::Device::isPhone()) {
        const platform::Window* window = platform::Window::current();
        size = window ? window->pointSize() : platform::Window::phoneSize(true);
    }
    QWidget* view = makeView(size, ContentTop);
    m_cancelBtn = new platform::Button(QStringLiteral("Close"), view);
    m_cancelBtn->setObjectName("cancelBtn");
    m_cancelBtn->setTitleColor(platform::Color::rgb(19, 216, 207));
    m_cancelBtn->setFont(platform::Font::named("HelveticaNeue-Light", 17));
    // Centred near the bottom: in the 482 by 704 panel it lands at x 181, y 630 and ends at 674,
    // leaving 30 below.
    m_cancelBtn->setGeometry((size.width() - 120) / 2, size.height() - 74, 120, 44);
    setView(view);
}

void BackUpAndRestoreViewController::viewDidLoad()
{
    if (m_isIntroduce) {
        if (platform::Device::isTablet())
            connect(m_cancelBtn, &platform::Button::clicked, this, [this] {
                // Looked up at each press, so the action may be set or replaced after the view
                // loads; while it is empty a press does nothing.
                if (m_doCancel_ipad)
                    m_doCancel_ipad();
            });
        else
            connect(m_cancelBtn, &platform::Button::clicked, this, &BackUpAndRestoreViewController::cancel);
        m_cancelBtn->show();
        // Overrides the position from makeView, lowering the block from y 20 to y 40.
        ViewAnimation::setOrigin(m_view(), WizardContentOrigin);
    } else {
        navigationItem()->setTitle(QStringLiteral("Backup & Restore"));
        m_cancelBtn->hide();
    }
    showActivity()->startAnimating();
}

void BackUpAndRestoreViewController::cancel()
{
    if (platform::Device::isTablet())
        return;
    QWidget* slid = view();
    // Same size with its top at the view's own height, so a view 568 high slides down to y 568.
    const QRect below(QPoint(0, slid->height()), slid->size());
    ViewAnimation::animate(
        0.3, [slid, below] { ViewAnimation::setFrame(slid, below); },
        [self = QPointer<BackUpAndRestoreViewController>(this)](bool) {
            // The screen may be deleted during the 0.3 seconds; the QPointer is then null and
            // nothing is left to clean up.
            if (!self)
                return;
            self->removeViewFromSuperview();
            // Each press of the wizard's restore button makes a new screen,
            // so the one that slid away is done with.
            self->deleteLater();
        });
}
