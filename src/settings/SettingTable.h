#pragma once

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <QObject>
#include <QPointer>

#include <QLabel>
class SettingLogic;
class Theme;

namespace platform {
class TableView;
}

// The settings table both devices show: three sections of two rows, 44
// points high, on the theme's colours, with the version under the second
// section. A tap deselects its row and hands it to the logic.
class SettingTable : public QObject, public platform::TableViewDataSource, public platform::TableViewDelegate
{
    Q_OBJECT

public:
    // The table and its rows become children of parentView.
    SettingTable(SettingLogic& logic, const Theme& theme, QWidget* parentView);
    // A settings screen's view: the header when there is one, the table below
    // it, on the theme's background. table receives the table.
    static QWidget* makeScreenView(SettingLogic& logic, QWidget* header, SettingTable** table);

    platform::TableView* myTableView() const { return m_table; }
    platform::TableViewCell* passCell() const { return m_cells[0]; }
    platform::TableViewCell* syncCell() const { return m_cells[1]; }
    platform::TableViewCell* rateCell() const { return m_cells[2]; }
    platform::TableViewCell* emailCell() const { return m_cells[3]; }
    platform::TableViewCell* moreAppCell() const { return m_cells[4]; }
    platform::TableViewCell* upDateCell() const { return m_cells[5]; }
    // The footer of the second section while it is on screen.
    QWidget* foot1View() const { return m_foot1View; }
    QLabel* versionLbel() const { return m_versionLbel; }

    // Fills the version label.
    void initSetting();

    int numberOfSectionsInTableView(platform::TableView* tableView) override;
    int tableView_numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* tableView_cellForRowAtIndexPath(platform::TableView* tableView,
                                                             const platform::IndexPath& indexPath) override;
    int tableView_heightForRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    int tableView_heightForFooterInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForFooterInSection(platform::TableView* tableView, int section) override;
    void tableView_didSelectRowAtIndexPath(platform::TableView* tableView, const platform::IndexPath& indexPath) override;

private:
    platform::TableViewCell* makeCell(const QString& name, const QString& caption, const QString& icon, bool arrow);

    SettingLogic& m_logic;
    const Theme& m_theme;
    QWidget* m_parentView;
    platform::TableView* m_table = nullptr;
    platform::TableViewCell* m_cells[6] = {};
    QPointer<QWidget> m_foot1View;
    QPointer<QLabel> m_versionLbel;
    QString m_versionText;
};
