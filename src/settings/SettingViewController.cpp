/*
 * Builds the phone settings screen by handing its logic to SettingTable, which makes the view and
 * gives back the table; the rows are filled once the view has loaded.
 */
#include "settings/SettingViewController.h"

#include "settings/MoreAppController.h"
#include "settings/SettingLogic.h"
#include "settings/SettingTable.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"

SettingViewController::SettingViewController(const SettingContext& context, QObject* parent)
    : platform::ViewController(parent)
    , m_logic(new SettingLogic(context, this, [context] { return new MoreAppController(context); }))
{
}

SettingTable* SettingViewController::table()
{
    // m_table is null until loadView has run, so the view is asked for first.
    view();
    return m_table;
}

void SettingViewController::loadView()
{
    setView(SettingTable::makeScreenView(*m_logic, nullptr, &m_table));
}

void SettingViewController::viewDidLoad()
{
    navigationItem()->setTitle(QStringLiteral("Settings"));
    m_table->initSetting();
}
