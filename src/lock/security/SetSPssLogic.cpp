#include "lock/security/SetSPssLogic.h"

#include "core/AppDelegate.h"

SetSPssLogic::SetSPssLogic(AppDelegate* app)
    : m_app(app)
{
}

int SetSPssLogic::numberOfRows() const
{
    return m_app->haveSimplePass() ? 2 : 1;
}

QString SetSPssLogic::firstText() const
{
    return m_app->haveSimplePass() ? QStringLiteral("Turn off simple password")
                                   : QStringLiteral("Turn on simple password");
}

SetSPssLogic::Action SetSPssLogic::selectRow(int row)
{
    if (row == 1)
        return m_app->haveSimplePass() ? Action::ChangePasscode : Action::None;
    if (row != 0)
        return Action::None;
    if (!m_app->haveSimplePass())
        return Action::AddPasscode;
    m_app->setSimplePassword(false, QString());
    return Action::TurnedOff;
}
