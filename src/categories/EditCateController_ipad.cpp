/*
 * Fits the shared category editor to a layout with a header drawn inside the view, as the title
 * and buttons do not come from a navigation bar. The base class calls layoutViews once the table
 * exists; the header is built there and placed by viewDidLayoutSubviews, which runs again on each
 * later layout. After a save the root's flashData hook is called, if set.
 */
#include "categories/EditCateController_ipad.h"

#include "categories/CategoryProptyCell.h"
#include "categories/SelectIconViewController_ipad.h"
#include "categories/CategoryTableParts.h"
#include "shared/ListCellLook.h"
#include "shared/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"

#include <QLabel>

namespace {
constexpr int kHeadHeight = 50;
constexpr int kRowWidth = 480;
constexpr int kFieldX = 5;
constexpr int kFieldWidth = 385;
}

EditCateController_ipad::EditCateController_ipad(const ScreenContext& screens, const RootHooks& root, QObject* parent)
    : EditCateScreen(screens, root, parent)
{
}

void EditCateController_ipad::layoutViews(QWidget* view)
{
    const CategoryTableParts::TabletHead head = CategoryTableParts::makeTabletHead(view);
    m_head = head.head;
    m_naviTittleLbel = head.title;
    m_cancelBtn = head.cancel;
    connect(m_cancelBtn, &platform::Button::clicked, this, [this] { cancel(); });
    m_saveBtn = new platform::Button(QStringLiteral("Save"), m_head);
    m_saveBtn->setObjectName(QStringLiteral("saveBtn"));
    m_saveBtn->setTitleColor(Qt::white);
    connect(m_saveBtn, &platform::Button::clicked, this, [this] { save(); });
    viewDidLayoutSubviews();
}

void EditCateController_ipad::viewDidLayoutSubviews()
{
    // A layout pass may come before the header is built, and the pointers below are null until
    // then.
    if (!m_head)
        return;
    const int width = view()->width();
    m_head->setGeometry(0, 0, width, kHeadHeight);
    m_naviTittleLbel->setGeometry(80, 0, width - 160, kHeadHeight);
    m_cancelBtn->setGeometry(5, 10, 70, 30);
    // With a width of 480 the button spans 405 to 475, clear of the title, which ends at 400.
    m_saveBtn->setGeometry(width - 75, 10, 70, 30);
    myTableView()->setGeometry(0, kHeadHeight, width, view()->height() - kHeadHeight);
}

void EditCateController_ipad::viewDidLoad()
{
    EditCateScreen::viewDidLoad();
    initData(true);
}

void EditCateController_ipad::initData(bool fresh)
{
    view();
    // A new category has nothing stored to copy from, and loading would throw away the fields
    // added so far.
    if (fresh && !m_logic.isNew())
        m_logic.reloadTemplate();
    viewDidLayoutSubviews();
    myTableView()->reloadData();
}

void EditCateController_ipad::viewWillAppear(bool animated)
{
    EditCateScreen::viewWillAppear(animated);
    // The background is painted for the transition only; viewDidAppear makes it transparent again.
    CategoryTableParts::paint(view(), m_screens.theme.appBgColor());
}

void EditCateController_ipad::viewDidAppear(bool animated)
{
    EditCateScreen::viewDidAppear(animated);
    CategoryTableParts::paint(view(), Qt::transparent);
}

void EditCateController_ipad::setTitleText(const QString& title)
{
    m_naviTittleLbel->setText(title);
}

SelectIconScreen* EditCateController_ipad::makeIconPicker()
{
    return new SelectIconViewController_ipad(m_screens);
}

void EditCateController_ipad::afterSave()
{
    if (m_root.flashData)
        m_root.flashData();
}

void EditCateController_ipad::styleTemplateRow(platform::TableViewCell* cell)
{
    cell->resize(kRowWidth, cell->height());
    // Other kinds of cell get the row width only.
    if (auto* row = qobject_cast<CategoryProptyCell*>(cell))
        row->setFieldFrame(kFieldX, kFieldWidth);
}
