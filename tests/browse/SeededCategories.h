#pragma once

#include <QString>

// The uuids of categories the first run seeds.
inline const QString website = QStringLiteral("5450336B-D505-40E9-B7CE-23AF1154B4D3");
inline const QString email = QStringLiteral("4CCC3F19-A14E-451D-97FC-9C7B390C8F61");
inline const QString creditCard = QStringLiteral("37303D64-5CF6-47B1-89FA-9964645B1EF6");
inline const QString contact = QStringLiteral("C3800C72-C065-4FCE-9BEE-CAC80DEC45F1");
