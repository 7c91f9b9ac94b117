/*
 * Works out the picture tour's file names and page numbers from plain values, keeping no state, so
 * that a tour screen only has to supply its size, start order and scroll offset.
 */
#include "browse/root/LiteShowPages.h"

#include <algorithm>
#include <cmath>

LiteShowPages::Screen LiteShowPages::phoneScreen(int screenHeight)
{
    return screenHeight > 500 ? Screen::PhoneTall : Screen::PhoneShort;
}

LiteShowPages::Screen LiteShowPages::tabletScreen(bool landscape)
{
    return landscape ? Screen::TabletLandscape : Screen::TabletPortrait;
}

QStringList LiteShowPages::pageArray(Screen screen, qint64 startOrder)
{
    QString suffix;
    switch (screen) {
    case Screen::PhoneShort: suffix = QString(); break;
    case Screen::PhoneTall: suffix = QStringLiteral("_5"); break;
    case Screen::TabletPortrait: suffix = QStringLiteral("_sp"); break;
    case Screen::TabletLandscape: suffix = QStringLiteral("_hp"); break;
    }
    QList<int> order;
    if (startOrder == 0)
        order = {1, 2, 3};
    else if (startOrder == 1)
        order = {2, 1, 3};
    else
        order = {3, 2, 1};

    // PhoneTall with start order 1, for example, gives full_2_5.png, full_1_5.png, full_3_5.png.
    QStringList names;
    for (int picture : order)
        names << QStringLiteral("full_%1%2.png").arg(picture).arg(suffix);
    return names;
}

int LiteShowPages::pageForOffset(double offsetX, double pageWidth)
{
    // Written as a negated comparison so that a NaN width is refused along with zero and negative
    // ones.
    if (!(pageWidth > 0) || !std::isfinite(offsetX))
        return 0;
    // On pages 320 wide, offset 159 gives floor(-0.003) + 1 = 0 and offset 160 gives floor(0) + 1
    // = 1. Clamping before the cast holds overscroll at the first or last page and keeps huge
    // values within int.
    const double page = std::floor((offsetX - pageWidth / 2) / pageWidth) + 1;
    return int(std::clamp(page, 0.0, double(pageCount - 1)));
}

int LiteShowPages::nextPage(int page)
{
    if (page < 0)
        return 0;
    return page + 1 < pageCount ? page + 1 : -1;
}
