#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class LockServices;

// The option picker's rules, shared by the phone and tablet pickers: the
// value list of one lock-policy attribute, the row of the value in force,
// and storing a chosen row through the attribute's setter.
class PassSelectLogic
{
public:
    enum Mode { AttemptTimes = 0, LockedMinutes = 1, AutoLockInterval = 2, ClearClipboard = 3 };

    struct Option
    {
        QString text;
        int value;
    };

    PassSelectLogic(LockServices& lock, int stlyMode);

    // Fills the title, the rows and the mark from the settings row.
    void initData();

    int stlyMode() const { return m_stlyMode; }
    void setStlyMode(int mode) { m_stlyMode = mode; }
    QString title() const { return m_title; }
    QStringList dataArray() const;
    // The marked row; -1 when the stored value matches none.
    int sel_Index() const { return m_selIndex; }
    int IndexNum() const { return int(m_options.size()); }

    // Stores the row's value unless it is the marked row. True when stored.
    bool selectRow(int row);

    static QString titleForMode(int mode);
    static std::vector<Option> optionsForMode(int mode);

private:
    qint64 storedValue() const;
    void store(int value);

    LockServices& m_lock;
    int m_stlyMode;
    QString m_title;
    std::vector<Option> m_options;
    int m_selIndex = -1;
};
