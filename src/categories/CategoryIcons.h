#pragma once

#include <QRect>
#include <QSize>
#include <QStringList>

// The icons a user-made category can take, and where the icon picker's grid
// places them: C icons a row (5 on phones, 7 on tablets), 61 pt apart across
// and 57 pt down.
namespace CategoryIcons {

const QStringList& iconArray();
// The icon a new category starts with.
QString defaultIcon();

int columns(bool tablet);
QRect buttonFrame(int index, bool tablet);
QSize contentSize(bool tablet);

} // namespace CategoryIcons
