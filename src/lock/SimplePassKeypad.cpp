/*
 * Collects up to four digits and decides what they mean for the current mode and step.
 * doGetNumber() edits the input and calls next(), which answers Incomplete until the fourth digit
 * and then clears the input along with its verdict, so the following key starts a fresh entry. The
 * step never advances in here: the caller reads the result and sets up the next one.
 */
#include "lock/SimplePassKeypad.h"

#include "core/Session.h"
#include "lock/LockServices.h"
#include "platform/app/Analytics.h"

SimplePassKeypad::SimplePassKeypad(LockServices& lock)
    : m_lock(lock)
{
}

SimplePassKeypad::Result SimplePassKeypad::doGetNumber(int tag, const QString& newPasscode)
{
    if (m_inputStr.size() >= 4)
        return Result::Incomplete;
    // Deleting from an empty input does nothing, as chop() stops at the start of the string.
    if (tag == -1)
        m_inputStr.chop(1);
    else
        m_inputStr.append(QString::number(tag));
    return next(newPasscode);
}

bool SimplePassKeypad::checkIsOldPassword() const
{
    const QString passcode = m_lock.state().mySPass();
    return !passcode.isNull() && passcode == m_inputStr;
}

SimplePassKeypad::Result SimplePassKeypad::next(const QString& newPasscode)
{
    if (m_inputStr.size() != 4)
        return Result::Incomplete;
    // This copy outlives the clearing below; newPasscode() and the re-entry comparison read it.
    m_lastEntry = m_inputStr;
    if (m_mode == Unlock)
        return unlock();

    switch (m_selIndex) {
    case OldPasscode: {
        // Compare before clearing, because checkIsOldPassword() reads m_inputStr.
        const bool right = checkIsOldPassword();
        m_inputStr.clear();
        return right ? Result::OldAccepted : Result::WrongOld;
    }
    case NewPasscode:
        m_inputStr.clear();
        return Result::NewEntered;
    default:
        m_inputStr.clear();
        // 1234 followed by 1243 ends here with nothing saved, and the step stays, so the re-entry
        // can be typed again.
        if (m_lastEntry != newPasscode)
            return Result::Mismatch;
        platform::Analytics::logEvent(QStringLiteral("5_SET_SIMPLEON"));
        m_lock.policy().setSimplePassword(true, newPasscode);
        return Result::Confirmed;
    }
}

SimplePassKeypad::Result SimplePassKeypad::unlock()
{
    const bool right = checkIsOldPassword();
    m_inputStr.clear();
    if (right) {
        m_lock.state().setSimpleCount(0);
        m_lock.state().setHaveEntered(true);
        m_lock.session().setHavePassView(0);
        return Result::Unlocked;
    }
    // The first two wrong entries give WrongPasscode and the third HandOver. The count lives in
    // the shared lock state, so a new keypad does not restart it, and a fourth wrong entry hands
    // over again unless the count was reset.
    m_lock.state().setSimpleCount(m_lock.state().simpleCount() + 1);
    return m_lock.state().simpleCount() >= 3 ? Result::HandOver : Result::WrongPasscode;
}

QString SimplePassKeypad::title() const
{
    switch (m_mode) {
    case Add:
        return QStringLiteral("Add Simple Password");
    case Change:
        return QStringLiteral("Change Simple Password");
    default:
        return QString();
    }
}

QString SimplePassKeypad::prompt() const
{
    if (m_mode == Unlock)
        return QStringLiteral("Enter your simple password");
    switch (m_selIndex) {
    case OldPasscode:
        return QStringLiteral("Enter your old simple password");
    case NewPasscode:
        return QStringLiteral("Enter your new simple password");
    default:
        return QStringLiteral("Re-enter your new simple password");
    }
}

QString SimplePassKeypad::errorText() const
{
    if (m_mode == Unlock)
        return QStringLiteral("The simple password is wrong!");
    switch (m_selIndex) {
    case OldPasscode:
        return QStringLiteral("The old simple password is wrong!");
    case NewPasscode:
        // Any four digits pass at this step, so there is no error to word.
        return QString();
    default:
        return QStringLiteral("Simple password doesn't match!");
    }
}
