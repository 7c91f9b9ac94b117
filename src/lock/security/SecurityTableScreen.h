#pragma once

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QList>

class LockServices;

namespace platform {
class TableView;
}

// A security screen built around one grouped table: the app background, the
// tablet's title bar when there is one, and the table filling the rest.
// Rows are 44 points high and sections are spaced by clear headers.
class SecurityTableScreen : public platform::ViewController,
                            public platform::TableViewDataSource,
                            public platform::TableViewDelegate
{
    Q_OBJECT

public:
    // Goes back one screen; the tablet title bar's back control.
    void back();

    int tableView_heightForRowAtIndexPath(
        platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    int tableView_heightForHeaderInSection(platform::TableView* tableView, int section) override;
    QWidget* tableView_viewForHeaderInSection(platform::TableView* tableView, int section) override;

protected:
    SecurityTableScreen(LockServices& lock, const QString& tableName, int headerSpacerHeight, QObject* parent);

    LockServices& m_lock;

    void loadView() override;
    platform::TableView* table() const { return m_table; }
    // The tablet's title bar; none on phones.
    virtual QWidget* makeTitleBar() { return nullptr; }
    // The screen's fixed rows, made once while the view loads; they live
    // hidden on the view between reloads.
    virtual QList<platform::TableViewCell*> makeRows() { return {}; }

private:
    QString m_tableName;
    int m_headerSpacerHeight;
    platform::TableView* m_table = nullptr;
};
