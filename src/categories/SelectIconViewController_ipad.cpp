#include "categories/SelectIconViewController_ipad.h"

#include "categories/CategoryTableParts.h"
#include "shared/ListCellLook.h"
#include "shared/Theme.h"
#include "platform/ui/Button.h"

#include <QLabel>

namespace {
constexpr int kHeadHeight = 50;
}

SelectIconViewController_ipad::SelectIconViewController_ipad(const ScreenContext& screens, QObject* parent)
    : SelectIconScreen(screens, true, parent)
{
}

void SelectIconViewController_ipad::layoutViews(QWidget* view)
{
    m_head = new QWidget(view);
    m_naviTittleLbel = new QLabel(m_head);
    m_naviTittleLbel->setObjectName(QStringLiteral("naviTittleLbel"));
    ListCellLook::styleMainLabel(m_naviTittleLbel);
    m_naviTittleLbel->setAlignment(Qt::AlignCenter);
    m_cancelBtn = new platform::Button(QStringLiteral("Cancel"), m_head);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setTitleColor(Qt::white);
    connect(m_cancelBtn, &platform::Button::clicked, this, [this] { cancel(); });
}

void SelectIconViewController_ipad::viewDidLoad()
{
    SelectIconScreen::viewDidLoad();
    m_naviTittleLbel->setText(title());
}

void SelectIconViewController_ipad::viewDidLayoutSubviews()
{
    const int width = view()->width();
    m_head->setGeometry(0, 0, width, kHeadHeight);
    m_naviTittleLbel->setGeometry(80, 0, width - 160, kHeadHeight);
    m_cancelBtn->setGeometry(5, 10, 70, 30);
    SelectIconScreen::viewDidLayoutSubviews();
}

QRect SelectIconViewController_ipad::gridFrame()
{
    return view()->rect().adjusted(0, kHeadHeight, 0, 0);
}

void SelectIconViewController_ipad::viewWillAppear(bool animated)
{
    SelectIconScreen::viewWillAppear(animated);
    CategoryTableParts::paint(view(), m_screens.theme.appBgColor());
}

void SelectIconViewController_ipad::viewDidAppear(bool animated)
{
    SelectIconScreen::viewDidAppear(animated);
    CategoryTableParts::paint(view(), Qt::transparent);
}
