#include "lock/FirstEnterController_ipad.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

FirstEnterController_ipad::FirstEnterController_ipad(QObject* parent)
    : FirstEnterScreen(parent)
{
}

void FirstEnterController_ipad::loadView()
{
    auto* view = new QWidget;
    m_bgImageV = new platform::ImageView(view);
    m_allView = new QWidget(view);
    m_allView->resize(320, PanelHeight);
    buildPanel(m_allView);
    setView(view);
}

void FirstEnterController_ipad::adjustView_dirt(bool landscape)
{
    const QSize size = landscape ? QSize(1024, 768) : QSize(768, 1024);
    view()->setGeometry(QRect(QPoint(3 * size.width(), 0), size));
    m_bgImageV->setGeometry(0, 0, size.width(), size.height());
    m_bgImageV->setImage(platform::Image::named(landscape ? "ipad_bg4_hp.png" : "ipad_bg4_sp.png"));
    m_allView->move((size.width() - m_allView->width()) / 2, landscape ? 50 : 260);
}
