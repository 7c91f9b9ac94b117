/*
 * Fits the shared group manager to a tablet pane or popover by drawing its own header above the
 * table instead of using a navigation bar. The base screen builds the table, then layoutViews()
 * adds the header and places everything. Later calls from the base switch the edit button's title,
 * animate edit mode and refresh after an answered delete question.
 */
#include "categories/EditGroupController_ipad.h"

#include "shared/ListCellLook.h"
#include "shared/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewAnimation.h"

#include <QLabel>

namespace {
constexpr int kGroupHeadHeight = 50;
constexpr double kEditSeconds = 0.3;
}

EditGroupController_ipad::EditGroupController_ipad(const ScreenContext& screens, const RootHooks& root, QObject* parent)
    : EditGroupScreen(screens, root, true, parent)
{
}

void EditGroupController_ipad::layoutViews(QWidget* view)
{
    m_head = new QWidget(view);
    auto* title = new QLabel(QStringLiteral("Groups"), m_head);
    title->setObjectName(QStringLiteral("titleLbel"));
    ListCellLook::styleMainLabel(title);
    title->setAlignment(Qt::AlignCenter);
    m_leftBtn = new platform::Button(m_head);
    m_leftBtn->setObjectName(QStringLiteral("leftBtn"));
    m_leftBtn->setImage(platform::Image::named(QStringLiteral("ipad_icon_Back2.png")));
    connect(m_leftBtn, &platform::Button::clicked, this, [this] { cancel(); });
    m_editBtn = new platform::Button(QStringLiteral("Edit"), m_head);
    m_editBtn->setObjectName(QStringLiteral("editBtn"));
    m_editBtn->setTitleColor(Qt::white);
    connect(m_editBtn, &platform::Button::clicked, this, [this] { editOrDone(); });
    // Must come last: the layout uses the title and both buttons created above.
    viewDidLayoutSubviews();
}

void EditGroupController_ipad::viewDidLayoutSubviews()
{
    // A layout pass can only place the parts once the header exists.
    if (!m_head)
        return;
    const int width = view()->width();
    m_head->setGeometry(0, 0, width, kGroupHeadHeight);
    // Equal margins of 60 keep the title centred: at width 320 it spans 60 to 260.
    m_head->findChild<QLabel*>(QStringLiteral("titleLbel"))->setGeometry(60, 0, width - 120, kGroupHeadHeight);
    m_leftBtn->setGeometry(5, 5, 40, 40);
    m_editBtn->setGeometry(width - 65, 10, 60, 30);
    myTableView()->setGeometry(0, kGroupHeadHeight, width, view()->height() - kGroupHeadHeight);
}

void EditGroupController_ipad::viewWillAppear(bool animated)
{
    // Forces the view to load, since the back button is null until layoutViews() has run.
    view();
    m_leftBtn->setVisible(m_logic.backStly != 1);
    EditGroupScreen::viewWillAppear(animated);
}

void EditGroupController_ipad::showEditSwitch(bool editing)
{
    m_editBtn->setTitle(editing ? QStringLiteral("Done") : QStringLiteral("Edit"));
}

void EditGroupController_ipad::switchTableEditing(bool editing)
{
    // The completion runs when the animation ends, by which time the screen may be gone; the
    // guarded pointer then turns it into a no-op. The reload is needed because name fields and
    // counts take their edit-mode state only when a row is built.
    QPointer<EditGroupController_ipad> self(this);
    platform::ViewAnimation::animate(kEditSeconds, [this, editing] { myTableView()->setEditing(editing, true); },
                                     [self](bool) {
                                         if (self)
                                             self->myTableView()->reloadData();
                                     });
}

void EditGroupController_ipad::styleRow(platform::TableViewCell* cell, int)
{
    cell->setBackgroundView(nullptr);
}

// Runs after either delete answer, even if no group was deleted. The root refreshes its own data
// first, if it has set the hook, then this list reloads.
void EditGroupController_ipad::afterAskedDelete()
{
    if (m_root.flashData)
        m_root.flashData();
    initData();
}

void EditGroupController_ipad::cancel()
{
    endRename();
    if (m_logic.backStly == 1) {
        platform::Popover* popover = m_root.popoverController ? m_root.popoverController() : nullptr;
        if (popover)
            popover->dismissPopoverAnimated(true);
        // The popover style stops here even when no popover is found, so it never pops a
        // navigation stack.
        return;
    }
    if (platform::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}
