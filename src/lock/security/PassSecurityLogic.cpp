/*
 * Turns the stored settings into the texts and switch states of the Security screen, maps its rows
 * to the screens they open, and hands switch flips to the policy setters. Values are copied out of
 * the session's settings row by initData, so a flip shows up in them only after another initData
 * call. The section and row numbers used for counting and for destinations must stay in step.
 */
#include "lock/security/PassSecurityLogic.h"

#include "core/Session.h"
#include "lock/LockServices.h"
#include "core/model/Setting.h"

PassSecurityLogic::PassSecurityLogic(LockServices& lock)
    : m_lock(lock)
{
}

QString PassSecurityLogic::autoLockText(qint64 minutes)
{
    if (minutes == 0)
        return QStringLiteral("Never");
    if (minutes == 1)
        return QStringLiteral("1 min");
    return QStringLiteral("%1 mins").arg(minutes);
}

QString PassSecurityLogic::clearClipText(qint64 value)
{
    // 30 is thirty seconds, never minutes.
    if (value == 0)
        return QStringLiteral("Never");
    if (value == 30)
        return QStringLiteral("30 sec");
    if (value == 1)
        return QStringLiteral("1 min");
    return QStringLiteral("%1 mins").arg(value);
}

PassSecurityLogic::Values PassSecurityLogic::initData() const
{
    Values values;
    const auto setting = m_lock.session().appSetting();
    // Without a settings row the defaults stand: empty texts, lock on exit on, erase data off.
    if (!setting)
        return values;
    values.simpleTip = setting->float3() == 1 ? QStringLiteral("on") : QStringLiteral("off");
    values.limitAtemps = setting->isNeedLimit() ? QStringLiteral("on") : QStringLiteral("off");
    values.autoLock = autoLockText(setting->autoLockTime());
    values.clearClip = clearClipText(setting->float1());
    // The switch reads "lock on exit": on while a quick return still asks.
    values.lockEixt = setting->float2() != 1;
    values.eraseData = setting->float4() == 1;
    return values;
}

bool PassSecurityLogic::doSwitchBtn(int tag, bool on)
{
    // The lock-on-exit switch is passed on inverted: on sends false, just as initData shows it off
    // for a float2 of 1. Any other tag reaches the erase setter.
    if (tag == LockOnExitTag)
        return m_lock.policy().setLockWhenExit(!on);
    return m_lock.policy().setEraseDateAttemp(on);
}

int PassSecurityLogic::numberOfRowsInSection(int section)
{
    switch (section) {
    case 0:
        return 2;
    case 1:
        return 4;
    case 2:
        return 1;
    }
    return 0;
}

PassSecurityLogic::Destination PassSecurityLogic::destination(int section, int row)
{
    if (section == 0)
        return row == 0 ? Destination::ChangeMasterPassword : Destination::SimplePassword;
    if (section == 1) {
        switch (row) {
        case 0:
            return Destination::LimitAttempts;
        case 1:
            return Destination::AutoLockPicker;
        case 2:
            return Destination::ClipboardPicker;
        }
    }
    // Row 3 of section 1 and all of section 2 end here, so opensScreen is false for them.
    return Destination::None;
}
