#pragma once

#include <QString>

// The user-defaults key set to 1 when a restore or an import replaced the
// store; the next launch's repair clears it.
inline const QString kIsRestore = QStringLiteral("IsRestore");
