/*
 * Places the wizard's form pages by fixed point sizes, one for phones and one per orientation for
 * tablets. The tablet layout sets each position afresh, so it can run again at every turn.
 */
#include "lock/WizardPageLayout.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"

namespace WizardPageLayout {

// The returned view has no parent, so the caller takes it over; the panel is its child and is
// deleted with it.
QWidget* makePhonePage(QWidget** panel, int panelHeight)
{
    auto* view = new QWidget;
    view->resize(320, 568);
    auto* background = new platform::ImageView(platform::Image::named("lock_bg.png"), view);
    background->setGeometry(0, 0, 320, 568);
    *panel = new QWidget(view);
    (*panel)->setGeometry(0, 140, 320, panelHeight);
    return view;
}

void liftPanelOnShortPhones(QWidget* panel)
{
    // A 480-point screen moves the panel from 140 up to 60, a 568-point one leaves it, and so does
    // a missing window.
    const platform::Window* window = platform::Window::current();
    if (window && window->pointSize().height() < 500)
        panel->move(panel->x(), 60);
}

void layOutTabletPage(QWidget* view, platform::ImageView* background, QWidget* panel, int slot,
                      const QString& backgroundBase, bool landscape)
{
    const QSize size = landscape ? QSize(1024, 768) : QSize(768, 1024);
    // Slot 2 starts at x = 2048 in landscape and 1536 in portrait.
    view->setGeometry(QRect(QPoint(slot * size.width(), 0), size));
    background->setGeometry(0, 0, size.width(), size.height());
    background->setImage(platform::Image::named(backgroundBase + (landscape ? "_hp.png" : "_sp.png")));
    // A 320-point panel lands at x = 352 in landscape and 224 in portrait.
    panel->move((size.width() - panel->width()) / 2, landscape ? 50 : 260);
}

} // namespace WizardPageLayout
