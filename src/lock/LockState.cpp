/*
 * Guards the last-event time with a mutex on both read and write, and clears the per-launch fields
 * while the passcode, its flag and that time stay as they are.
 */
#include "lock/LockState.h"

QDateTime LockState::calculateDate() const
{
    QMutexLocker lock(&m_calculateDateMutex);
    return m_calculateDate;
}

void LockState::setCalculateDate(const QDateTime& when)
{
    QMutexLocker lock(&m_calculateDateMutex);
    m_calculateDate = when;
}

void LockState::resetForLaunch()
{
    m_simpleCount = 0;
    m_isBackgroundIn = 0;
    m_isLiteBack = 0;
    m_haveEntered = false;
}
