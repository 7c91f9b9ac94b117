#pragma once

#include <QString>

class LockServices;

// The Limit Attempts screen's rules, shared by the phone and tablet screens:
// the limit's on/off row and, while it is on, the rows of the number of
// attempts and the lock-out minutes, which open the option picker.
class TryTimesLogic
{
public:
    explicit TryTimesLogic(LockServices& lock);

    // Re-reads the limit from the settings row.
    void initData();

    bool isOnLimit() const { return m_isOnLimit; }
    int tryTimes() const { return m_tryTimes; }
    int lockMin() const { return m_lockMin; }

    QString swichLimitText() const;
    // Bare numbers; kept from the last read while the limit is off.
    QString tryAttempText() const { return QString::number(m_tryTimes); }
    QString lockMinText() const { return QString::number(m_lockMin); }

    int numberOfSections() const { return m_isOnLimit ? 2 : 1; }
    static int numberOfRowsInSection(int section) { return section == 0 ? 1 : 2; }

    // Flips the limit through its setter and reads it back.
    void toggleLimit();
    // The picker mode a row of the second section opens.
    static int pickerModeForRow(int row);

private:
    LockServices& m_lock;
    bool m_isOnLimit = false;
    int m_tryTimes = 0;
    int m_lockMin = 0;
};
