#include "lock/HintSetController_ipad.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

HintSetController_ipad::HintSetController_ipad(QObject* parent)
    : HintSetScreen(parent)
{
}

void HintSetController_ipad::loadView()
{
    auto* view = new QWidget;
    m_bgImageV = new platform::ImageView(view);
    m_allView = new QWidget(view);
    m_allView->resize(320, PanelHeight);
    buildPanel(m_allView);
    setView(view);
}

void HintSetController_ipad::adjustView_dirt(bool landscape)
{
    const QSize size = landscape ? QSize(1024, 768) : QSize(768, 1024);
    view()->setGeometry(QRect(QPoint(4 * size.width(), 0), size));
    m_bgImageV->setGeometry(0, 0, size.width(), size.height());
    m_bgImageV->setImage(platform::Image::named(landscape ? "ipad_bg5_hp.png" : "ipad_bg5_sp.png"));
    m_allView->move((size.width() - m_allView->width()) / 2, landscape ? 50 : 260);
}
