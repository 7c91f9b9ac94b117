// What erase-all leaves behind in memory: everything the erased store held
// about the lock goes too.
#include "core/AppDelegate.h"

void AppDelegate::forgetLockState()
{
    stopTimer();
    clearPendingClipboard();
    setTarnel(QString());
    setMySPass(QString());
    setHaveSimplePass(false);
    setSimpleCount(0);
    setAppSetting(nullptr);
}
