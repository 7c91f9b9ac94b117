/*
 * Decides what a step of the password change says and whether its entry may pass. Each step screen
 * has its own instance, so the accepted new password is kept in the Security screen's logic
 * instead of here. Only the hint step reaches the store, through the lock policy; the earlier
 * steps just compare or remember.
 */
#include "lock/security/ChageMPssLogic.h"

#include "core/Session.h"
#include "lock/LockServices.h"
#include "lock/security/PassSecurityLogic.h"

ChageMPssLogic::ChageMPssLogic(LockServices& lock)
    : m_lock(lock)
{
}

QString ChageMPssLogic::prompt() const
{
    switch (m_selIndex) {
    case OldPassword:
        return QStringLiteral("Enter your old password");
    case NewPassword:
        return QStringLiteral("Enter your new password");
    case RepeatPassword:
        return QStringLiteral("Re-enter your new password");
    case Hint:
        return QStringLiteral("Input your password Hint");
    }
    return {};
}

QString ChageMPssLogic::error() const
{
    switch (m_selIndex) {
    case OldPassword:
        return QStringLiteral("The old password is wrong!");
    case NewPassword:
        return QStringLiteral("Password can't be empty!");
    case RepeatPassword:
        return QStringLiteral("Password doesn't match!");
    }
    // The hint step ends up here; a save that fails there is told through the outcome's reason
    // instead.
    return {};
}

QString ChageMPssLogic::nextTitle() const
{
    return m_selIndex == Hint ? QStringLiteral("Done") : QStringLiteral("Next");
}

bool ChageMPssLogic::checkIsOldPassword(const QString& text) const
{
    // An exact, case-sensitive comparison with the password the session holds.
    return text == m_lock.session().Tarnel();
}

ChageMPssLogic::Outcome ChageMPssLogic::next(const QString& text, PassSecurityLogic& security)
{
    switch (m_selIndex) {
    case OldPassword:
        if (checkIsOldPassword(text))
            return {Outcome::NextStep};
        return {Outcome::ShowError, true};
    case NewPassword:
        if (text.isEmpty())
            return {Outcome::ShowError};
        // Only remembered at this point. Passing this step again replaces the value, and
        // cancelling leaves the stored data untouched.
        security.setCurrentPass(text);
        return {Outcome::NextStep};
    case RepeatPassword:
        if (text == security.currentPass())
            return {Outcome::NextStep};
        return {Outcome::ShowError, true};
    case Hint:
        // The password comes from step 1 and text is the hint, which may be empty.
        if (QString why; !m_lock.policy().resetPassword(security.currentPass(), text, &why))
            return {Outcome::SaveFailed, false, why};
        return {Outcome::Finished};
    }
    return {Outcome::ShowError};
}
