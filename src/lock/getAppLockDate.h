#pragma once

#include <QDateTime>

// Told the time of every event the app receives.
class getAppLockDate
{
public:
    virtual ~getAppLockDate() = default;
    virtual void saveLockDate(const QDateTime& date) = 0;
};
