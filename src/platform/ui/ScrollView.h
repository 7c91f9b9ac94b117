#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

namespace platform {

// A view that shows part of a larger content area and scrolls it by drags
// and the wheel. Views added with addSubview lie in content coordinates.
// With paging on, a drag or a wheel turn settles on a whole page (the
// view's own size). Animated scrolls run on the app's clock (ViewAnimation).
// It draws no scroll indicators.
class ScrollView : public QWidget
{
    Q_OBJECT

public:
    explicit ScrollView(QWidget* parent = nullptr);

    void addSubview(QWidget* view);
    QList<QWidget*> subviews() const;
    // Removes and deletes every view added.
    void removeAllSubviews();

    QSize contentSize() const { return m_contentSize; }
    void setContentSize(const QSize& size);
    // The content point shown at the view's top left, as the screen shows it now.
    QPoint contentOffset() const;
    void setContentOffset(const QPoint& offset, bool animated = false);
    // Scrolls just enough to show the content rect.
    void scrollRectToVisible(const QRect& rect, bool animated);

    void setPagingEnabled(bool paging) { m_paging = paging; }

    static constexpr double animationDuration = 0.3;

signals:
    // Every change of the shown offset, during drags and animations too.
    void didScroll();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint clamped(const QPoint& offset) const;
    QPoint settled(const QPoint& offset, const QPoint& dragDirection) const;
    void placeContent(const QPoint& offset, bool animated);

    QWidget* m_content;
    QSize m_contentSize;
    bool m_paging = false;
    bool m_dragging = false;
    QPoint m_pressPos;
    QPoint m_pressOffset;
};

} // namespace platform
