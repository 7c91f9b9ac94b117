/*
 * Builds the list of icon names once and turns a position in it into a place in the picker's grid,
 * so the order of the names is the order on screen.
 */
#include "categories/CategoryIcons.h"

namespace {

constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 44;
constexpr int kStepX = 61;
constexpr int kStepY = 57;
constexpr int kTop = 25;
constexpr int kPhoneLeft = 13;
constexpr int kTabletLeft = 32; // startX
constexpr int kPhoneColumns = 5;
constexpr int kTabletColumns = 7; // rowConut
constexpr int kContentWidth = 320;
constexpr int kContentBase = 90;

QStringList makeIconArray()
{
    QStringList names;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 17, 18, 19, 31, 32})
        names << QStringLiteral("icon_%1.png").arg(n);
    for (int n = 41; n <= 66; ++n)
        names << QStringLiteral("icon_%1.png").arg(n);
    for (int n : {11, 12, 13, 14, 21, 22, 23, 24})
        names << QStringLiteral("icon_%1.png").arg(n);
    return names;
}

} // namespace

namespace CategoryIcons {

const QStringList& iconArray()
{
    static const QStringList names = makeIconArray();
    return names;
}

QString defaultIcon()
{
    return QStringLiteral("icon_11.png");
}

int columns(bool tablet)
{
    return tablet ? kTabletColumns : kPhoneColumns;
}

QRect buttonFrame(int index, bool tablet)
{
    const int c = columns(tablet);
    const int left = tablet ? kTabletLeft : kPhoneLeft;
    // Index 7 on a phone is column 2, row 1: x = 13 + 61 * 2 = 135 and y = 25 + 57 * 1 = 82.
    return {left + kStepX * (index % c), kTop + kStepY * (index / c), kButtonWidth, kButtonHeight};
}

QSize contentSize(bool tablet)
{
    const int n = int(iconArray().size());
    // n - 1 gives the last row's index, so a full last row adds no empty one: 51 icons make 90 +
    // 57 * 10 = 660 on phones and 90 + 57 * 7 = 489 on tablets.
    return {kContentWidth, kContentBase + kStepY * ((n - 1) / columns(tablet))};
}

} // namespace CategoryIcons
