/*
 * Derives the rows and actions of the simple password settings from haveSimplePass, asked afresh
 * on each call instead of being kept here.
 */
#include "lock/security/SetSPssLogic.h"

#include "core/Session.h"
#include "lock/LockServices.h"

SetSPssLogic::SetSPssLogic(LockServices& lock)
    : m_lock(lock)
{
}

int SetSPssLogic::numberOfRows() const
{
    return m_lock.state().haveSimplePass() ? 2 : 1;
}

QString SetSPssLogic::firstText() const
{
    return m_lock.state().haveSimplePass() ? QStringLiteral("Turn off simple password")
                                   : QStringLiteral("Turn on simple password");
}

SetSPssLogic::Action SetSPssLogic::selectRow(int row)
{
    // Row 1 is offered only while a passcode is on; otherwise selecting it does nothing.
    if (row == 1)
        return m_lock.state().haveSimplePass() ? Action::ChangePasscode : Action::None;
    if (row != 0)
        return Action::None;
    if (!m_lock.state().haveSimplePass())
        return Action::AddPasscode;
    // Done before returning, so the caller has only to reload.
    m_lock.policy().setSimplePassword(false, QString());
    return Action::TurnedOff;
}
