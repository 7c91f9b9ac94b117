#include "lock/EnterPssLogic.h"

#include "core/AppCore.h"
#include "lock/LockHost.h"
#include "lock/LockServices.h"
#include "core/Sarvex.h"
#include "core/model/Setting.h"
#include "lock/LockClock.h"
#include "platform/app/Clock.h"

#include <algorithm>

using platform::Clock;

EnterPssLogic::EnterPssLogic(LockServices& lock, QObject* parent)
    : QObject(parent)
    , m_lock(lock)
{
}

QString EnterPssLogic::hint() const
{
    const auto setting = m_lock.session().appSetting();
    return setting ? setting->hint() : QString();
}

bool EnterPssLogic::initData()
{
    m_waitTimer.invalidate();
    const auto setting = m_lock.session().appSetting();
    if (!setting || !setting->isNeedLimit() || setting->setAttempt() > setting->usedAttempt())
        return false;
    if (lockOutElapsed() < lockOutLength()) {
        startWaitTimer();
        return true;
    }
    endLockOut();
    return false;
}

// A lock-out that ran out gives the attempts back; when that cannot be
// written, the next count starts from none all the same.
void EnterPssLogic::endLockOut()
{
    const auto setting = m_lock.session().appSetting();
    m_attemptsGivenBack = !m_lock.core().store().saveChange([&] { setting->setUsedAttempt(0); });
}

qint64 EnterPssLogic::lockOutLength() const
{
    const auto setting = m_lock.session().appSetting();
    return setting ? setting->setLockMins() * 60 : 0;
}

qint64 EnterPssLogic::lockOutElapsed()
{
    const auto setting = m_lock.session().appSetting();
    if (!setting)
        return -1;
    const QDateTime now = Clock::now();
    const qint64 elapsed = wholeSecondsBetween(setting->startLockDate(), now);
    if (!setting->startLockDate().isValid() || elapsed < 0) {
        // No start recorded, or one in the future because the clock was set
        // back: the lock-out counts from now rather than ending, from a start
        // kept here when it cannot be written.
        if (!m_unsavedLockOutStart.isValid()) {
            m_unsavedLockOutStart = now;
            m_lock.core().store().saveChange([&] { setting->setStartLockDate(now); });
        }
        return std::max<qint64>(0, wholeSecondsBetween(m_unsavedLockOutStart, now));
    }
    m_unsavedLockOutStart = {};
    return elapsed;
}

void EnterPssLogic::startWaitTimer()
{
    m_waitTimer = platform::Timer::scheduled(1.0, true, [this] { doWaitTimer(); });
}

EnterPssLogic::Outcome EnterPssLogic::enterApp(const QString& text)
{
    const auto setting = m_lock.session().appSetting();
    if (text.isEmpty() || !setting || isLockedOut())
        return {};
    // An entry is checked only once it is counted: a count that cannot be
    // written gives no guess for free, not even after a relaunch.
    const Counts before{setting->string2().toInt(), setting->usedAttempt()};
    if (!countEntry(before))
        return {Outcome::Wrong, {}, false};
    if (Sarvex::encrypt(text, text) == setting->Tarnelword()) {
        unlockWith(text);
        return {Outcome::Unlocked, {}, false};
    }
    return wrongEntry(before);
}

bool EnterPssLogic::countEntry(const Counts& before)
{
    const auto setting = m_lock.session().appSetting();
    const bool eraseCount = setting->float4() == 1 && before.wrong < 9;
    const bool attemptCount = setting->isNeedLimit();
    if (!eraseCount && !attemptCount)
        return true;
    const qint64 used = (m_attemptsGivenBack ? 0 : before.used) + 1;
    const bool counted = m_lock.core().store().saveChange([&] {
        if (eraseCount)
            setting->setString2(QString::number(before.wrong + 1));
        if (attemptCount) {
            setting->setUsedAttempt(used);
            // Written with the count that reaches the limit, so no relaunch
            // finds the limit reached without a lock-out start.
            if (used >= setting->setAttempt())
                setting->setStartLockDate(Clock::now());
        }
    });
    if (counted && attemptCount)
        m_attemptsGivenBack = false;
    return counted;
}

void EnterPssLogic::unlockWith(const QString& password)
{
    const auto setting = m_lock.session().appSetting();
    m_lock.session().setHavePassView(0);
    m_lock.state().setHaveEntered(true);
    m_lock.session().setTarnel(password);
    if (setting->float3() == 1) {
        m_lock.state().setHaveSimplePass(true);
        // A passcode that does not decrypt leaves none that could match.
        m_lock.state().setMySPass(Sarvex::decrypt(setting->string1(), password).value_or(QString()));
    } else {
        m_lock.state().setHaveSimplePass(false);
        m_lock.state().setMySPass(QStringLiteral(""));
    }
    // Counters that cannot be reset stay as they are: the right password
    // still unlocks.
    m_lock.core().store().saveChange([&] {
        setting->setUsedAttempt(0);
        setting->setString2(QStringLiteral("0"));
    });
    m_lock.state().setSimpleCount(0);
}

void EnterPssLogic::finishUnlock()
{
    m_lock.askRatingIfDue();
    m_lock.core().cloud().setDropboxAutoSyncStart();
    m_lock.afterUnlock();
}

// The entry is counted already; what the counts mean.
EnterPssLogic::Outcome EnterPssLogic::wrongEntry(const Counts& before)
{
    const auto setting = m_lock.session().appSetting();
    Outcome outcome{Outcome::Wrong, {}, false};

    if (setting->float4() == 1) {
        if (before.wrong >= 9) {
            m_waitTimer.invalidate();
            // Data that could not be erased is not said to be: the store has
            // told why, and the master password is asked again.
            if (!m_lock.core().eraseAllDate())
                return outcome;
            m_lock.forgetLockState();
            m_lock.host().PlinvoToIntroduct();
            return {Outcome::Erased, {}, false};
        }
        if (before.wrong >= 6)
            outcome.warning = eraseWarning(9 - before.wrong);
    }

    if (setting->isNeedLimit()) {
        const qint64 used = setting->usedAttempt();
        if (used >= setting->setAttempt()) {
            outcome.lockOutStarted = true;
            startWaitTimer();
        } else if (outcome.warning.isEmpty()) {
            outcome.warning = attemptsWarning(setting->setAttempt() - used);
        }
    }
    return outcome;
}

void EnterPssLogic::doWaitTimer()
{
    const auto setting = m_lock.session().appSetting();
    if (!setting) {
        m_waitTimer.invalidate();
        return;
    }
    const qint64 elapsed = lockOutElapsed();
    const qint64 length = lockOutLength();
    if (elapsed < length) {
        emit countdownChanged(countdownText(length - elapsed));
        return;
    }
    endLockOut();
    m_waitTimer.invalidate();
    emit lockOutEnded();
}

QString EnterPssLogic::countdownText(qint64 remainingSeconds)
{
    return QString::asprintf("%.2d:%.2d", int(remainingSeconds / 60), int(remainingSeconds % 60));
}

QString EnterPssLogic::attemptsWarning(qint64 attemptsLeft)
{
    if (attemptsLeft == 1)
        return QStringLiteral("There is 1 attempt left.");
    return QString::asprintf("There are %d attempts left.", int(attemptsLeft));
}

QString EnterPssLogic::eraseWarning(qint64 entriesLeft)
{
    if (entriesLeft == 1)
        return QString::asprintf("There have %d time after data erase", 1);
    return QString::asprintf("There have %d times after data erase", int(entriesLeft));
}

bool EnterPssLogic::enterEnabledAfterEdit(const QString& textBefore, const QString& replacement)
{
    return !(textBefore.size() == 1 && replacement.isEmpty());
}
