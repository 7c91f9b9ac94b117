/*
 * Checks the wizard's password entries, maps a scroll offset to a page and creates the settings
 * row from the stored copies.
 */
#include "lock/FirstIntroductLogic.h"

#include "core/AppCore.h"
#include "lock/LockServices.h"

#include <cmath>

int FirstIntroductLogic::pageForOffset(double offsetX, double pageWidth)
{
    if (pageWidth <= 0)
        return 0;
    // At width 320, offset 159 gives floor(-1/320) + 1 = 0 and offset 160 gives 0 + 1 = 1.
    return int(std::floor((offsetX - pageWidth / 2) / pageWidth)) + 1;
}

bool FirstIntroductLogic::isFirstAcceptable(const QString& first)
{
    return !first.isEmpty();
}

bool FirstIntroductLogic::isSecondAcceptable(const QString& first, const QString& second)
{
    return !second.isEmpty() && second == first;
}

bool FirstIntroductLogic::start(LockServices& lock) const
{
    // A null hint is passed on as an empty, non-null string.
    const QString hint = m_hintStr.isNull() ? QStringLiteral("") : m_hintStr;
    AppCore& core = lock.core();
    const auto setting = core.seeding().App_FirstEnter_init(m_firstStr, hint);
    if (!setting)
        return false;
    core.session().setAppSetting(setting);
    core.session().setTarnel(m_firstStr);
    return true;
}
