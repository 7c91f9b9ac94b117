/*
 * Supplies the option picker with a title, a list of values and the row of the stored value, all
 * chosen by the mode. initData fills these and has to run before rows are shown or selected; after
 * a change of mode it must run again, as the setter only keeps the number. selectRow then writes
 * through the policy setter that belongs to the same mode.
 */
#include "lock/security/PassSelectLogic.h"

#include "core/Session.h"
#include "lock/LockServices.h"
#include "core/model/Setting.h"

PassSelectLogic::PassSelectLogic(LockServices& lock, int stlyMode)
    : m_lock(lock)
    , m_stlyMode(stlyMode)
{
}

QString PassSelectLogic::titleForMode(int mode)
{
    switch (mode) {
    case AttemptTimes:
        return QStringLiteral("Attempt Times");
    case LockedMinutes:
        return QStringLiteral("Locked Minutes");
    case AutoLockInterval:
        return QStringLiteral("Auto-Lock Interval");
    case ClearClipboard:
        return QStringLiteral("Clear Clipboard");
    }
    return {};
}

std::vector<PassSelectLogic::Option> PassSelectLogic::optionsForMode(int mode)
{
    switch (mode) {
    case AttemptTimes:
        return {{"3 attempts", 3}, {"4 attempts", 4}, {"6 attempts", 6}, {"8 attempts", 8}, {"10 attempts", 10}};
    case LockedMinutes:
        return {{"1 minute", 1},   {"2 minutes", 2},   {"3 minutes", 3},  {"5 minutes", 5},
                {"10 minutes", 10}, {"15 minutes", 15}, {"30 minutes", 30}};
    // 0 stands for never here, the same meaning autoLockText gives it on the Security screen.
    case AutoLockInterval:
        return {{"1 minute", 1},    {"2 minutes", 2},   {"5 minutes", 5},
                {"10 minutes", 10}, {"30 minutes", 30}, {"Never (Not Suggest)", 0}};
    case ClearClipboard:
        return {{"30 seconds", 30}, {"1 minute", 1},    {"2 minutes", 2},
                {"5 minutes", 5},   {"10 minutes", 10}, {"Never (Not Suggest)", 0}};
    }
    return {};
}

void PassSelectLogic::initData()
{
    // Cleared first so that an unlisted value leaves no mark: 5 stored for AttemptTimes matches
    // none of 3, 4, 6, 8 and 10, and the index stays -1.
    m_selIndex = -1;
    m_title = titleForMode(m_stlyMode);
    m_options = optionsForMode(m_stlyMode);
    const qint64 stored = storedValue();
    for (int row = 0; row < int(m_options.size()); ++row) {
        if (m_options[row].value == stored)
            m_selIndex = row;
    }
}

QStringList PassSelectLogic::dataArray() const
{
    QStringList texts;
    for (const Option& option : m_options)
        texts << option.text;
    return texts;
}

qint64 PassSelectLogic::storedValue() const
{
    const auto setting = m_lock.session().appSetting();
    // -1 equals no option value, so without a settings row nothing is marked.
    if (!setting)
        return -1;
    switch (m_stlyMode) {
    case AttemptTimes:
        return setting->setAttempt();
    case LockedMinutes:
        return setting->setLockMins();
    case AutoLockInterval:
        return setting->autoLockTime();
    case ClearClipboard:
        return setting->float1();
    }
    return -1;
}

void PassSelectLogic::store(int value)
{
    switch (m_stlyMode) {
    case AttemptTimes:
        m_lock.policy().setAttempTimes(value);
        break;
    case LockedMinutes:
        m_lock.policy().setAttempLockMins(value);
        break;
    case AutoLockInterval:
        m_lock.policy().resetAutoLockMinutes(value);
        break;
    case ClearClipboard:
        m_lock.policy().setCLipboardMinutes(value);
        break;
    }
}

bool PassSelectLogic::selectRow(int row)
{
    // The row is checked against the filled options before it is used as an index; until initData
    // has run the list is empty and every row is refused.
    if (row == m_selIndex || row < 0 || row >= int(m_options.size()))
        return false;
    store(m_options[row].value);
    return true;
}
