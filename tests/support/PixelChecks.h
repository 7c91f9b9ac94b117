#pragma once

// What a panel, menu, bubble or alert lets through, judged by pixels: grab
// its area, change what lies beneath, grab again. A panel that blurs what is
// under it may change softly; text showing through changes sharply.
#include <QColor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace PixelChecks {

// The area of the window as a person sees it drawn.
inline QImage grab(QWidget* window, const QRect& area)
{
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The rectangle a widget covers, in the coordinates of `in`, one of its
// ancestors.
inline QRect areaIn(const QWidget* widget, const QWidget* in)
{
    return QRect(widget->mapTo(in, QPoint(0, 0)), widget->size());
}

// The area of a widget, in its window, as a person sees it drawn.
inline QImage grabOver(const QWidget* widget)
{
    QWidget* window = widget->window();
    return grab(window, areaIn(widget, window));
}

// The largest change between two grabs of one size that a blur of radius
// about `radius` would not smooth away: per pixel, the change (largest of the
// three colours) less the mean change around it. 0 when nothing changed or
// every change is soft; text that shows through scores well over 100.
inline int sharpChange(const QImage& before, const QImage& after, int radius = 3)
{
    if (before.size() != after.size() || before.isNull())
        return 255;
    const int w = before.width();
    const int h = before.height();
    std::vector<int> diff(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            diff[size_t(y) * w + x] = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                                std::abs(qBlue(a[x]) - qBlue(b[x]))});
        }
    }
    // A summed-area table gives each pixel's local mean at once.
    std::vector<long> sum(size_t(w + 1) * size_t(h + 1), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            sum[size_t(y + 1) * (w + 1) + x + 1] = diff[size_t(y) * w + x] + sum[size_t(y) * (w + 1) + x + 1] +
                                                   sum[size_t(y + 1) * (w + 1) + x] - sum[size_t(y) * (w + 1) + x];
        }
    }
    int sharpest = 0;
    for (int y = 0; y < h; ++y) {
        const int y0 = std::max(0, y - radius), y1 = std::min(h, y + radius + 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::max(0, x - radius), x1 = std::min(w, x + radius + 1);
            const long total = sum[size_t(y1) * (w + 1) + x1] - sum[size_t(y0) * (w + 1) + x1] -
                               sum[size_t(y1) * (w + 1) + x0] + sum[size_t(y0) * (w + 1) + x0];
            const long mean = total / (long(x1 - x0) * (y1 - y0));
            sharpest = std::max(sharpest, int(std::abs(diff[size_t(y) * w + x] - mean)));
        }
    }
    return sharpest;
}

// Whether the window's area hides what `changeBeneath` changes under it:
// nothing sharper than a blur may change there. The default tolerance
// allows a blurred picture's soft shift and the grain of scaling.
inline ::testing::AssertionResult hidesChangesBeneath(QWidget* window, const QRect& area,
                                                      const std::function<void()>& changeBeneath, int tolerance = 24)
{
    const QImage before = grab(window, area);
    changeBeneath();
    const QImage after = grab(window, area);
    if (before == after)
        return ::testing::AssertionSuccess() << "nothing changed";
    const int sharp = sharpChange(before, after);
    if (sharp <= tolerance)
        return ::testing::AssertionSuccess() << "only soft changes (" << sharp << ")";
    return ::testing::AssertionFailure() << "what lies beneath shows through: a change of " << sharp
                                         << " sharper than a blur, against " << tolerance << " allowed";
}

// How many of the image's pixels `test` holds for.
inline long countWhere(const QImage& image, const std::function<bool(QRgb)>& test)
{
    long count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y));
    return count;
}

// The share of the image's pixels `test` holds for; not a number for an
// empty image, which no bound accepts.
inline double shareWhere(const QImage& image, const std::function<bool(QRgb)>& test)
{
    return double(countWhere(image, test)) / (double(image.width()) * image.height());
}

// The grey level of the image's lightest pixel; 0 for an empty image.
inline int lightest(const QImage& image)
{
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            most = std::max(most, qGray(image.pixel(x, y)));
    return most;
}

// The share of the image's pixels within `tolerance` of colour.
inline double shareOf(const QImage& image, QColor colour, int tolerance = 8)
{
    if (image.isNull())
        return 0;
    return shareWhere(image, [&](QRgb c) {
        return std::abs(qRed(c) - colour.red()) <= tolerance && std::abs(qGreen(c) - colour.green()) <= tolerance &&
               std::abs(qBlue(c) - colour.blue()) <= tolerance;
    });
}

} // namespace PixelChecks
