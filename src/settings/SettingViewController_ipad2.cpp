/*
 * Builds the tablet settings screen around a SettingLogic and a SettingTable, topped by a header
 * made here. Asking for the view leads to loadView, which sets m_table, and viewDidLoad then fills
 * the rows. The way out and the way to the sync menu are hooks in the logic's context; where one
 * is not set, the call does nothing.
 */
#include "settings/SettingViewController_ipad2.h"

#include "settings/MoreAppController_ipad.h"
#include "settings/SettingLogic.h"
#include "shared/CellLook.h"
#include "settings/SettingTable.h"
#include "shared/TabletTitleBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// The screen's own header: the title and the "Done" button at the right.
QWidget* makeHeader(const std::function<void()>& done)
{
    auto* header = new QWidget;
    header->setObjectName("headView");
    header->setFixedHeight(TabletTitleBar::Height);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(10, 0, 10, 0);
    auto* title = new QLabel(QStringLiteral("Settings"), header);
    title->setObjectName("naviLbel");
    title->setAlignment(Qt::AlignCenter);
    title->setFont(platform::Font::named("HelveticaNeue-Medium", 17));
    CellLook::setTextColor(title, platform::Color::rgb(19, 216, 207));
    auto* doneButton = new platform::Button(QStringLiteral("Done"), header);
    doneButton->setObjectName("doneBtn");
    doneButton->setTitleColor(platform::Color::grey(191));
    // The lambda keeps its own copy of done, since a click comes long after this function has
    // returned. With header as the context object, the connection ends when the header is deleted.
    QObject::connect(doneButton, &platform::Button::clicked, header, [done] { done(); });
    // An empty space as wide as the button balances it on the left, so the stretched title is
    // centred in the whole header and not just in what the button leaves over.
    row->addSpacing(doneButton->sizeHint().width());
    row->addWidget(title, 1);
    row->addWidget(doneButton);
    return header;
}

} // namespace

SettingViewController_ipad2::SettingViewController_ipad2(const SettingContext& context, QObject* parent)
    : SettingScreen_ipad(parent)
    , m_logic(new SettingLogic(context, this, [context] { return new MoreAppController_ipad(context); }))
{
}

SettingTable* SettingViewController_ipad2::table()
{
    view();
    return m_table;
}

void SettingViewController_ipad2::loadView()
{
    setView(SettingTable::makeScreenView(*m_logic, makeHeader([this] { done(); }), &m_table));
}

void SettingViewController_ipad2::viewDidLoad()
{
    m_table->initSetting();
}

void SettingViewController_ipad2::viewWillAppear(bool)
{
    // The header takes the place of the stack's bar, which is hidden at each appearance; outside a
    // stack there is no bar to hide.
    if (platform::NavigationController* stack = navigationController())
        stack->setNavigationBarHidden(true);
}

void SettingViewController_ipad2::done()
{
    if (m_logic->context().mainControlPop)
        m_logic->context().mainControlPop();
}

void SettingViewController_ipad2::pushSyncView()
{
    if (m_logic->context().syncViewControllerOpeningCloud)
        m_logic->push(m_logic->context().syncViewControllerOpeningCloud(), false);
}
