#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform {

// A layer over a whole host widget (normally the window) that dims what is
// below, holds one panel where its placement puts it, and reports taps on
// the dimmed area. Without a host it is a small frameless window of its own.
class OverlayView : public QWidget
{
    Q_OBJECT

public:
    using Placement = std::function<QRect(const QSize& area, const QSize& panelHint)>;

    explicit OverlayView(QWidget* host);

    void setDimColor(const QColor& color);
    QWidget* panel() const { return m_panel; }
    void setPanel(QWidget* panel);
    void setPlacement(Placement placement);
    void relayout();

signals:
    void backgroundTapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOnBackground(const QPoint& pos) const;

    QPointer<QWidget> m_host;
    QPointer<QWidget> m_panel;
    Placement m_placement;
    QColor m_dim{0, 0, 0, 102};
    bool m_pressedOutside = false;
};

} // namespace platform
