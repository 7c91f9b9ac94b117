#pragma once

#include <QStringList>

// The rules of the picture tour, shared by the phone and tablet tours: which
// three pictures it shows in which order, and which page a scroll offset is on.
class LiteShowPages
{
public:
    enum class Screen { PhoneShort, PhoneTall, TabletPortrait, TabletLandscape };

    static constexpr int pageCount = 3;

    // Phones taller than 500 points take the tall pictures.
    static Screen phoneScreen(int screenHeight);
    static Screen tabletScreen(bool landscape);

    // The picture names left to right: start order 0 gives pictures 1, 2, 3;
    // 1 gives 2, 1, 3; any other value 3, 2, 1.
    static QStringList pageArray(Screen screen, qint64 startOrder);

    // The page shown at a horizontal offset on pages of the given width: the
    // page turns once half of the next one is in view. Always a valid page.
    static int pageForOffset(double offsetX, double pageWidth);

    // The page after `page`, or -1 on the last page.
    static int nextPage(int page);
};
