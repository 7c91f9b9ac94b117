/*
 * Takes a still of what lies beneath the view, blurs it and paints it with the tint on top.
 * Changes of source, radius, visibility, size or position lead to updateBlur(), which gets the
 * shot from the underlying view or from pictureBeneath(), runs it through blurred() and keeps the
 * result in m_picture. paintEvent() only draws that kept picture, so a repaint costs no new blur.
 * While dynamic, a timer calls updateBlur() too.
 */
#include "platform/ui/BlurView.h"

#include <QPainter>

namespace platform {

namespace {

constexpr double kDynamicInterval = 1.0 / 15.0;

// Box blur of one line of premultiplied pixels, radius r, into out.
void blurLine(const QRgb* in, QRgb* out, int count, int stride, int r)
{
    if (count <= 0)
        return;
    // Running sums per channel spare adding up the whole window for each pixel.
    long sum[4] = {0, 0, 0, 0};
    auto add = [&](QRgb p, int sign) {
        sum[0] += sign * qRed(p);
        sum[1] += sign * qGreen(p);
        sum[2] += sign * qBlue(p);
        sum[3] += sign * qAlpha(p);
    };
    // Positions beyond the ends repeat the edge pixel, so the divisor holds there too: with r = 2,
    // pixel 0 averages in[0] three times, in[1] and in[2].
    auto at = [&](int i) { return in[qBound(0, i, count - 1) * stride]; };
    const int window = 2 * r + 1;
    for (int i = -r; i <= r; ++i)
        add(at(i), 1);
    for (int i = 0; i < count; ++i) {
        out[i * stride] = qRgba(int(sum[0] / window), int(sum[1] / window), int(sum[2] / window), int(sum[3] / window));
        // The sums now cover i - r to i + r; taking in i + r + 1 and dropping i - r moves them to
        // the next pixel.
        add(at(i + r + 1), 1);
        add(at(i - r), -1);
    }
}

} // namespace

BlurView::BlurView(QWidget* parent)
    : QWidget(parent)
{
}

void BlurView::setUnderlyingView(QWidget* view)
{
    m_underlying = view;
    updateBlur();
}

void BlurView::setBlurRadius(qreal radius)
{
    m_radius = qMax<qreal>(0, radius);
    updateBlur();
}

void BlurView::setTintColor(const QColor& tint)
{
    m_tint = tint;
    update();
}

void BlurView::setDynamic(bool dynamic)
{
    if (dynamic == isDynamic())
        return;
    if (dynamic) {
        // Retakes at once, as the timer first fires only after an interval.
        updateBlur();
        m_dynamic = Timer::scheduled(kDynamicInterval, true, [this] { updateBlur(); });
    } else {
        m_dynamic.invalidate();
    }
}

void BlurView::updateBlur()
{
    // A hidden or empty view keeps its old picture; showEvent() and resizeEvent() call again once
    // there is something to fill.
    if (!isVisible() || size().isEmpty())
        return;
    QImage shot;
    if (m_underlying) {
        if (m_underlying->window() != window())
            return;
        // Goes by way of the window because the underlying view is normally a sibling, not an
        // ancestor. That needs both in one window, hence the check before.
        const QPoint origin = m_underlying->mapFrom(window(), mapTo(window(), QPoint(0, 0)));
        shot = m_underlying->grab(QRect(origin, size())).toImage();
    } else {
        shot = pictureBeneath();
    }
    m_picture = blurred(shot, m_radius);
    update();
}

// What the window draws under this view: at each level from the window down,
// that level's own painting and the children stacked below the way down,
// each clipped by the levels above it. Nothing of this view or above it.
QImage BlurView::pictureBeneath()
{
    QWidget* top = window();
    const QRect area(mapTo(top, QPoint(0, 0)), size());
    QImage shot(area.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(top->palette().color(top->backgroundRole()));
    QPainter painter(&shot);

    QList<QWidget*> path;
    // Runs from the window's child down to this view. It stays empty when this view is itself the
    // window, and the shot is then just the background colour.
    for (QWidget* step = this; step && step != top; step = step->parentWidget())
        path.prepend(step);
    const auto draw = [&](QWidget* widget, const QRect& clip, QWidget::RenderFlags flags) {
        const QPoint origin = widget->mapTo(top, QPoint(0, 0));
        const QRect visible = clip & QRect(origin, widget->size());
        // The region's top left lands at the offset.
        if (!visible.isEmpty())
            widget->render(&painter, visible.topLeft() - area.topLeft(), QRegion(visible.translated(-origin)), flags);
    };
    QRect clip = area;
    QWidget* level = top;
    for (QWidget* next : path) {
        draw(level, clip, QWidget::DrawWindowBackground);
        for (QObject* object : level->children()) {
            // Children are listed from the bottom of the stack up, so stopping here leaves out the
            // way down and whatever lies over it.
            if (object == next)
                break;
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->isHidden())
                draw(child, clip, QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        clip &= QRect(next->mapTo(top, QPoint(0, 0)), next->size());
        level = next;
    }
    return shot;
}

QImage BlurView::blurred(const QImage& image, qreal radius)
{
    if (image.isNull() || radius < 1)
        return image;
    // Blur a copy scaled down by a quarter of the radius, three box passes
    // each way: close to a Gaussian blur at a fraction of the cost.
    const qreal shrink = qMax<qreal>(1, radius / 4);
    QImage small = image.scaled((image.size() / shrink).expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // At radius 20 shrink is 5 and r is 2, a window of five pixels on a picture a fifth the size.
    // From radius 4 up r stays 2 and only shrink grows; at radius 2 nothing is shrunk and r is 1.
    const int r = qMax(1, int(radius / shrink / 2));
    QImage scratch(small.size(), small.format());
    const int w = small.width();
    const int h = small.height();
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            blurLine(reinterpret_cast<const QRgb*>(small.constScanLine(y)),
                     reinterpret_cast<QRgb*>(scratch.scanLine(y)), w, 1, r);
        // Counted in pixels, to step down a column. It fits both images, as they share size and
        // format.
        const int stride = scratch.bytesPerLine() / int(sizeof(QRgb));
        for (int x = 0; x < w; ++x)
            blurLine(reinterpret_cast<const QRgb*>(scratch.constBits()) + x, reinterpret_cast<QRgb*>(small.bits()) + x,
                     h, stride, r);
    }
    return small.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void BlurView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawImage(rect(), m_picture);
    painter.fillRect(rect(), m_tint);
}

void BlurView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateBlur();
}

void BlurView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateBlur();
}

void BlurView::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    updateBlur();
}

} // namespace platform
