#pragma once

#include <QString>

// Posted after a sync pass changed stored data: screens that show rows reload.
inline QString syncNotificationName()
{
    return QStringLiteral("dropbox_notifiction_name");
}
