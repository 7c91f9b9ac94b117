#pragma once

#include <QString>

// The uuids of two of the websites the first run seeds.
inline const QString kGoogleUuid = QStringLiteral("123328B4-A310-4676-A92B-A0B2305FDD34");
inline const QString kYouTubeUuid = QStringLiteral("45D581F2-A35F-4B0C-BA5C-C06C25F03ADA");
