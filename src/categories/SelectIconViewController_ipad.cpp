/*
 * Adds a header with title and "Cancel" above the icon grid and switches the view's background as
 * it appears. The base class drives the order: its loadView calls layoutViews, which fills the
 * header pointers, and its viewDidLoad sets the title and runs the first layout, which relies on
 * those pointers.
 */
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
    const CategoryTableParts::TabletHead head = CategoryTableParts::makeTabletHead(view);
    m_head = head.head;
    m_naviTittleLbel = head.title;
    m_cancelBtn = head.cancel;
    connect(m_cancelBtn, &platform::Button::clicked, this, [this] { cancel(); });
}

void SelectIconViewController_ipad::viewDidLoad()
{
    SelectIconScreen::viewDidLoad();
    // The base call above sets the title, so the label can copy it only afterwards.
    m_naviTittleLbel->setText(title());
}

void SelectIconViewController_ipad::viewDidLayoutSubviews()
{
    const int width = view()->width();
    m_head->setGeometry(0, 0, width, kHeadHeight);
    // The label leaves 80 free on both sides, which keeps the title centred and clear of the
    // button, whose right edge is at 75. At width 540 the label is 380 wide.
    m_naviTittleLbel->setGeometry(80, 0, width - 160, kHeadHeight);
    m_cancelBtn->setGeometry(5, 10, 70, 30);
    SelectIconScreen::viewDidLayoutSubviews();
}

QRect SelectIconViewController_ipad::gridFrame()
{
    // Only the top edge moves: a 320 by 480 view gives a grid at y 50, 430 high.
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
